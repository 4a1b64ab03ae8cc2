#pragma once

#include <QString>
#include <optional>

// Where the company's centralised base runs. The codes are stored in base_centralizada.
enum class EnumAmbienteServidorCloud { nuvem = 1, redeLocal = 2, redeLocalComReplicacao = 3 };

namespace EnumAmbienteServidorCloudHelper {
// None for a code no environment has; readers turn that into nuvem.
std::optional<EnumAmbienteServidorCloud> fromValue(int code);
int value(EnumAmbienteServidorCloud ambiente);
QString descricao(EnumAmbienteServidorCloud ambiente);
}  // namespace EnumAmbienteServidorCloudHelper
