#pragma once

#include <QString>
#include <optional>

// Whether a reconciled payment was made at once or deferred; the stored value is the event's indPag.
enum class EnumIndicadorPagamento { aVista = 0, aPrazo = 1 };

namespace EnumIndicadorPagamentoHelper {
inline int value(EnumIndicadorPagamento indicador) { return static_cast<int>(indicador); }
QString descricao(EnumIndicadorPagamento indicador);
std::optional<EnumIndicadorPagamento> getByValue(std::optional<qint64> value);
}  // namespace EnumIndicadorPagamentoHelper
