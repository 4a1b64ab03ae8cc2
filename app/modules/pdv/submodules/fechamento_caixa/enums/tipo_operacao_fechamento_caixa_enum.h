#pragma once

#include <QString>
#include <optional>

// The kind of a cash-register movement line. The descriptions are distinct: the cash summary
// groups lines by them. `devolucao` is the money a sale whose returns outweigh its goods paid
// out of the drawer to the customer, kept apart from the change of `venda`.
enum class TipoOperacaoFechamentoCaixaEnum { venda = 0, sangria = 1, suprimento = 2, devolucao = 3 };

namespace TipoOperacaoFechamentoCaixaEnumExtension {
inline int codigo(TipoOperacaoFechamentoCaixaEnum t) { return static_cast<int>(t); }
// "Negociação", "Sangria", "Suprimento", "Devolução".
QString descricao(TipoOperacaoFechamentoCaixaEnum t);
// The first kind whose description is exactly `descricao`; none otherwise.
std::optional<TipoOperacaoFechamentoCaixaEnum> getByDescription(const QString& descricao);
}  // namespace TipoOperacaoFechamentoCaixaEnumExtension
