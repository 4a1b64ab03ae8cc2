#pragma once

#include <optional>

// The command dialect of the printer (compatibility mode), stored by value; no mode has 5.
enum class EnumPrinterMode {
    desabilitado = 0,
    modo1 = 1,
    modo2 = 2,
    elgin = 3,
    pos = 4,
    modo3 = 6,
    gertec = 7,
};
