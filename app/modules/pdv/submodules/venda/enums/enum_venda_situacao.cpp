/*
 * Labels the situation filter's choices, gives their qualified names and resolves a chosen integer
 * to a choice. The lookup refuses unknown integers instead of falling back to qualquer, so the
 * caller has to decide what none means.
 */
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"

namespace EnumVendaSituacaoHelper {

using S = EnumVendaSituacao;

QString descricao(EnumVendaSituacao situacao) {
    switch (situacao) {
        case S::qualquer: return QStringLiteral("Qualquer");
        case S::ativa: return QStringLiteral("Ativa");
        case S::cancelada: return QStringLiteral("Cancelada");
        case S::desvinculada: return QStringLiteral("Nota não vinculada");
    }
    return QString();
}

QString toString(EnumVendaSituacao situacao) {
    switch (situacao) {
        case S::qualquer: return QStringLiteral("EnumVendaSituacao.qualquer");
        case S::ativa: return QStringLiteral("EnumVendaSituacao.ativa");
        case S::cancelada: return QStringLiteral("EnumVendaSituacao.cancelada");
        case S::desvinculada: return QStringLiteral("EnumVendaSituacao.desvinculada");
    }
    return QString();
}

std::optional<EnumVendaSituacao> getByValue(std::optional<int> value) {
    // qualquer is itself a member with value 1; 0 and an empty optional are not read as "no
    // filter" but give nullopt.
    if (!value || *value < 1 || *value > 4) return std::nullopt;
    return static_cast<S>(*value);
}

}  // namespace EnumVendaSituacaoHelper
