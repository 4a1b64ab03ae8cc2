#pragma once

#include <QString>
#include <optional>

// The kind of a cash-register movement line. The descriptions are distinct: the cash summary
// groups lines by them.
enum class TipoOperacaoFechamentoCaixaEnum { venda = 0, sangria = 1, suprimento = 2 };

namespace TipoOperacaoFechamentoCaixaEnumExtension {
inline int codigo(TipoOperacaoFechamentoCaixaEnum t) { return static_cast<int>(t); }
// "Negociação", "Sangria", "Suprimento".
QString descricao(TipoOperacaoFechamentoCaixaEnum t);
// The first kind whose description is exactly `descricao`; none otherwise.
std::optional<TipoOperacaoFechamentoCaixaEnum> getByDescription(const QString& descricao);
}  // namespace TipoOperacaoFechamentoCaixaEnumExtension
