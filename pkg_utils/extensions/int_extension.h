#pragma once

#include <QString>
#include <QtGlobal>

namespace IntExtension {

// An ARGB colour as "#RRGGBB": the upper-case hexadecimal digits without the first two
// (0xFF1A2B3C -> "#1A2B3C"; a value of fewer than eight digits loses colour digits).
QString toColorHex(qint64 value);

}  // namespace IntExtension
