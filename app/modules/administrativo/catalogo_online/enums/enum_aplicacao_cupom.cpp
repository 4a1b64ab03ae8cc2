/*
 * Turns a coupon's stored kind code into its enum value, giving none for an absent code or one
 * outside 1-2.
 */
#include "app/modules/administrativo/catalogo_online/enums/enum_aplicacao_cupom.h"

namespace EnumAplicacaoCupomHelper {

std::optional<EnumAplicacaoCupom> getByCodigo(std::optional<int> codigo) {
    if (!codigo || *codigo < 1 || *codigo > 2) return std::nullopt;
    return static_cast<EnumAplicacaoCupom>(*codigo);
}

}  // namespace EnumAplicacaoCupomHelper
