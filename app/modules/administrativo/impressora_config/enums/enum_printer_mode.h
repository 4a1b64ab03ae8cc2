#pragma once

#include <QList>
#include <QString>
#include <optional>

// The command dialect of the printer (compatibility mode), stored by value; no mode has 5.
// `pos` and `gertec` print a drawn picture, every other mode printer commands.
enum class EnumPrinterMode {
    desabilitado = 0,
    modo1 = 1,
    modo2 = 2,
    elgin = 3,
    pos = 4,
    modo3 = 6,
    gertec = 7,
};

namespace EnumPrinterModeHelper {

// In declaration order, which is also the order of the settings screen's list.
inline const QList<EnumPrinterMode>& values() {
    static const QList<EnumPrinterMode> all{EnumPrinterMode::desabilitado, EnumPrinterMode::modo1, EnumPrinterMode::modo2,
                                            EnumPrinterMode::elgin,        EnumPrinterMode::pos,   EnumPrinterMode::modo3,
                                            EnumPrinterMode::gertec};
    return all;
}

inline std::optional<EnumPrinterMode> getByValue(std::optional<qint64> value) {
    for (const EnumPrinterMode mode : values())
        if (value == static_cast<int>(mode)) return mode;
    return std::nullopt;
}

inline QString description(EnumPrinterMode mode) {
    switch (mode) {
        case EnumPrinterMode::desabilitado: return QStringLiteral("Desabilitado (Padrão)");
        case EnumPrinterMode::modo1: return QStringLiteral("Modo 1");
        case EnumPrinterMode::modo2: return QStringLiteral("Modo 2");
        case EnumPrinterMode::elgin: return QStringLiteral("Elgin");
        case EnumPrinterMode::pos: return QStringLiteral("POS");
        case EnumPrinterMode::modo3: return QStringLiteral("Modo 3");
        case EnumPrinterMode::gertec: return QStringLiteral("Gertec");
    }
    return {};
}

inline std::optional<EnumPrinterMode> getByDescription(const QString& text) {
    for (const EnumPrinterMode mode : values())
        if (description(mode) == text) return mode;
    return std::nullopt;
}

}  // namespace EnumPrinterModeHelper
