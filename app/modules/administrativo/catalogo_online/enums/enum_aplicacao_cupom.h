#pragma once

#include <optional>

// What an online-catalogue discount coupon applies to, known by its numeric code.
enum class EnumAplicacaoCupom { descontoPedido = 1, entregaGratis = 2 };

namespace EnumAplicacaoCupomHelper {
inline int codigo(EnumAplicacaoCupom aplicacao) { return static_cast<int>(aplicacao); }
std::optional<EnumAplicacaoCupom> getByCodigo(std::optional<int> codigo);
}  // namespace EnumAplicacaoCupomHelper
