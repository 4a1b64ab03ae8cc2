#pragma once

#include <QString>

// Which price field the operator has just changed, so the product's edit model knows what
// to recompute: Margem recomputes the sale price, the others the margin. Never stored.
enum class EnumOrigemCalculoPrecoVenda { PrecoCusto, OutrosCustos, Margem, PrecoVenda };

namespace EnumOrigemCalculoPrecoVendaHelper {
QString toString(EnumOrigemCalculoPrecoVenda origem);
}
