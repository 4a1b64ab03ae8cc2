#pragma once

#include <QString>
#include <optional>

// The scale model; it chooses the layout its answers are read with.
enum class EnumModeloBalanca { toledo = 0, upx = 1, elgin = 2, filizola = 3, urano = 4 };

namespace EnumModeloBalancaExtension {
inline std::optional<EnumModeloBalanca> getByValue(int value) {
    if (value >= 0 && value <= 4) return static_cast<EnumModeloBalanca>(value);
    return std::nullopt;
}
}  // namespace EnumModeloBalancaExtension

// The settings of one reading of the checkout scale, as the settings store them: `parity` is
// 0 none, 1 odd, 2 even; `stopBits` is 1 or 2.
struct BalancaConfig {
    EnumModeloBalanca modeloBalanca = EnumModeloBalanca::toledo;
    QString porta;
    int baudRate = 9600;
    int bits = 8;
    int parity = 0;
    int stopBits = 1;
    // Milliseconds between the request and each look for the answer.
    int sleep = 100;
};
