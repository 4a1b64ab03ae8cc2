#pragma once

#include <QString>
#include <optional>

// How tables-and-tabs service is run: by numbered tables or by numbered tabs. Stored by its
// value.
enum class EnumTipoAtendimentoConfig { mesas = 0, comandas = 1 };

namespace EnumTipoAtendimentoConfigHelper {
inline int value(EnumTipoAtendimentoConfig tipo) { return static_cast<int>(tipo); }
inline std::optional<EnumTipoAtendimentoConfig> getByValue(std::optional<qint64> value) {
    if (value == 0) return EnumTipoAtendimentoConfig::mesas;
    if (value == 1) return EnumTipoAtendimentoConfig::comandas;
    return std::nullopt;
}
// The radio buttons' text; lower-cased it names the mode in the settings' refusals.
inline QString descricao(EnumTipoAtendimentoConfig tipo) {
    return tipo == EnumTipoAtendimentoConfig::mesas ? QStringLiteral("Mesas") : QStringLiteral("Comandas");
}
}  // namespace EnumTipoAtendimentoConfigHelper
