#pragma once

#include <QString>
#include <optional>

// The situation filter of the sales lists and reports; never stored, chosen on the filter
// screens by its value.
enum class EnumVendaSituacao { qualquer = 1, ativa = 2, cancelada = 3, desvinculada = 4 };

namespace EnumVendaSituacaoHelper {
inline int value(EnumVendaSituacao situacao) { return static_cast<int>(situacao); }
QString descricao(EnumVendaSituacao situacao);
QString toString(EnumVendaSituacao situacao);
std::optional<EnumVendaSituacao> getByValue(std::optional<int> value);
}  // namespace EnumVendaSituacaoHelper
