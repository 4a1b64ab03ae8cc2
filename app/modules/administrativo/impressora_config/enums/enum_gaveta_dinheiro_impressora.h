#pragma once

#include <QString>
#include <optional>

// The cash drawer's model, stored by value; each model but `personalizado` and `elgin` brings
// its opening command.
enum class EnumGavetaDinheiroImpressora { personalizado = 0, bematech = 1, daruma = 2, epson = 3, elgin = 4 };

namespace EnumGavetaDinheiroImpressoraHelper {

inline std::optional<EnumGavetaDinheiroImpressora> getByValue(std::optional<qint64> value) {
    if (!value || *value < 0 || *value > 4) return std::nullopt;
    return static_cast<EnumGavetaDinheiroImpressora>(*value);
}

inline QString description(EnumGavetaDinheiroImpressora model) {
    switch (model) {
        case EnumGavetaDinheiroImpressora::personalizado: return QStringLiteral("Personalizado");
        case EnumGavetaDinheiroImpressora::bematech: return QStringLiteral("Bematech");
        case EnumGavetaDinheiroImpressora::daruma: return QStringLiteral("Daruma");
        case EnumGavetaDinheiroImpressora::epson: return QStringLiteral("EPSON");
        case EnumGavetaDinheiroImpressora::elgin: return QStringLiteral("Elgin");
    }
    return {};
}

// Decimal bytes separated by commas; empty when the operator types the command.
inline QString comando(EnumGavetaDinheiroImpressora model) {
    switch (model) {
        case EnumGavetaDinheiroImpressora::bematech: return QStringLiteral("27,118,140");
        case EnumGavetaDinheiroImpressora::daruma: return QStringLiteral("27,112");
        case EnumGavetaDinheiroImpressora::epson: return QStringLiteral("27,112,0,25,250");
        default: return {};
    }
}

}  // namespace EnumGavetaDinheiroImpressoraHelper
