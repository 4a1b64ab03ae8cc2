/*
 * Converts the outbox enums to the text stored in the table and back. Reading tries each member
 * through `texto`, so the spelling is written once and both directions agree.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/dtos/sincronizacao_dorvak_dto.h"

namespace SincronizacaoDorvakEnums {

QString texto(EnumSincronizacaoDorvakEntidade entidade) {
    return entidade == EnumSincronizacaoDorvakEntidade::produto ? QStringLiteral("produto") : QStringLiteral("dadosEmpresa");
}

QString texto(EnumSincronizacaoDorvakOperacao operacao) {
    return operacao == EnumSincronizacaoDorvakOperacao::post ? QStringLiteral("post") : QStringLiteral("delete");
}

// The comparison is exact, so "Produto" gives none. The call is qualified because the parameter
// `texto` hides the function of that name.
std::optional<EnumSincronizacaoDorvakEntidade> entidade(const QString& texto) {
    for (const EnumSincronizacaoDorvakEntidade e : {EnumSincronizacaoDorvakEntidade::produto, EnumSincronizacaoDorvakEntidade::dadosEmpresa})
        if (SincronizacaoDorvakEnums::texto(e) == texto) return e;
    return std::nullopt;
}

std::optional<EnumSincronizacaoDorvakOperacao> operacao(const QString& texto) {
    for (const EnumSincronizacaoDorvakOperacao o : {EnumSincronizacaoDorvakOperacao::post, EnumSincronizacaoDorvakOperacao::delete_})
        if (SincronizacaoDorvakEnums::texto(o) == texto) return o;
    return std::nullopt;
}

}  // namespace SincronizacaoDorvakEnums
