/*
 * Defines the PISOutr group, whose field list covers both a percentage and a per-quantity
 * calculation.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_outr.h"

namespace pis_outr_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("vBC"), QStringLiteral("pPIS"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vPIS")};
    return names;
}

} // namespace pis_outr_impl

PisOutr::PisOutr() : PisItem(QStringLiteral("PISOutr"), pis_outr_impl::campos()) {}

// Only the per-quantity fields and vPIS are zeroed; vBC and pPIS stay unset, as the layout takes
// one pair or the other.
PisOutr::PisOutr(const QString& CST) : PisOutr() { setCstEZeros(CST, {{QStringLiteral("qBCProd"), 4}, {QStringLiteral("vAliqProd"), 2}, {QStringLiteral("vPIS"), 2}}); }
