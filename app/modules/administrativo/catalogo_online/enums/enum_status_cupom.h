#pragma once

#include <QString>

// A coupon's state, always worked out from the coupon, never stored; the coupon list sorts by
// this order.
enum class EnumStatusCupom { ativo, esgotado, expirado };

namespace EnumStatusCupomHelper {
inline QString label(EnumStatusCupom status) {
    switch (status) {
        case EnumStatusCupom::ativo: return QStringLiteral("Ativo");
        case EnumStatusCupom::esgotado: return QStringLiteral("Esgotado");
        case EnumStatusCupom::expirado: return QStringLiteral("Expirado");
    }
    return {};
}
}  // namespace EnumStatusCupomHelper
