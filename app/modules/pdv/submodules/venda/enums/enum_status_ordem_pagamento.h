#pragma once

#include <QString>
#include <optional>

// The status of a payment order sent to a POS, stored by its integer value. importada: the
// service reported it finished and its payments are in the sale, which was not saved since;
// saving the sale makes it finalizada.
enum class EnumStatusOrdemPagamento { pendente = 0, finalizada = 1, cancelada = 2, importada = 3 };

namespace EnumStatusOrdemPagamentoExtension {
inline int value(EnumStatusOrdemPagamento s) { return static_cast<int>(s); }
// None for a value no member has, and for none.
std::optional<EnumStatusOrdemPagamento> getByValue(std::optional<int> value);
QString descricao(EnumStatusOrdemPagamento s);
// "EnumStatusOrdemPagamento." and the member's name.
QString toString(EnumStatusOrdemPagamento s);
}  // namespace EnumStatusOrdemPagamentoExtension
