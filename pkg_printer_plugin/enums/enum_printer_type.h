#pragma once

#include <optional>

// How the receipt printer is reached. The values are stored in the printer settings.
enum class EnumPrinterType { bluetooth = 0, usbSerial = 1, network = 2, sdk = 3 };

namespace EnumPrinterTypeValues {
inline std::optional<EnumPrinterType> getByValue(int value) {
    if (value < 0 || value > 3) return std::nullopt;
    return static_cast<EnumPrinterType>(value);
}
}  // namespace EnumPrinterTypeValues
