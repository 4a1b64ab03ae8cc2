/*
 * Turns a movement kind into its label and back; the reverse search compares against descricao()
 * itself, so the two directions cannot disagree.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/enums/tipo_operacao_fechamento_caixa_enum.h"

namespace TipoOperacaoFechamentoCaixaEnumExtension {

QString descricao(TipoOperacaoFechamentoCaixaEnum t) {
    switch (t) {
        case TipoOperacaoFechamentoCaixaEnum::venda: return QStringLiteral("Negociação");
        case TipoOperacaoFechamentoCaixaEnum::sangria: return QStringLiteral("Sangria");
        case TipoOperacaoFechamentoCaixaEnum::suprimento: return QStringLiteral("Suprimento");
        case TipoOperacaoFechamentoCaixaEnum::devolucao: return QStringLiteral("Devolução");
    }
    // Reached only by a value outside the enum.
    return QString();
}

std::optional<TipoOperacaoFechamentoCaixaEnum> getByDescription(const QString& texto) {
    // A new kind must be added to this list too: the cash summary dereferences the result for
    // labels it got from descricao().
    for (auto t : {TipoOperacaoFechamentoCaixaEnum::venda, TipoOperacaoFechamentoCaixaEnum::sangria,
                   TipoOperacaoFechamentoCaixaEnum::suprimento, TipoOperacaoFechamentoCaixaEnum::devolucao})
        if (descricao(t) == texto) return t;
    return std::nullopt;
}

}  // namespace TipoOperacaoFechamentoCaixaEnumExtension
