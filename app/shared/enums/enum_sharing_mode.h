#pragma once

#include <optional>

// Where a shared file goes: saved through the system's save dialog, or uploaded to cloud
// storage (read whole into memory, or streamed). The stored values are fixed.
enum class EnumSharingMode { SO = 0, AWS = 1, AWS_SEM_COMPACTAR = 2 };

namespace EnumSharingModeValues {
inline std::optional<EnumSharingMode> getByValue(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<EnumSharingMode>(value);
}
}  // namespace EnumSharingModeValues
