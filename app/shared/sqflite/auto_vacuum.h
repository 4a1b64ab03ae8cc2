#pragma once

#include <optional>

// SQLite's auto-vacuum modes with the values PRAGMA auto_vacuum reads and writes.
enum class AutoVacuum { none = 0, full = 1, incremental = 2 };

namespace AutoVacuumExtension {
std::optional<AutoVacuum> getByValue(int value);
}
