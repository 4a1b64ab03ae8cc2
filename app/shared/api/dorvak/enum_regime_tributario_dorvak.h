#pragma once

#include <QString>

// The tax regime the service is told of. It has only the Simples Nacional, so every request
// that carries a regime says "simples_nacional", whatever the company's own regime.
enum class EnumRegimeTributarioDorvak { simplesNacional };

namespace EnumRegimeTributarioDorvakHelper {

inline QString value(EnumRegimeTributarioDorvak) { return QStringLiteral("simples_nacional"); }

}  // namespace EnumRegimeTributarioDorvakHelper
