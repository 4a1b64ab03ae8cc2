/*
 * Defines the COFINSOutr group, whose field list holds both the percentage pair and the quantity
 * pair.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_outr.h"

namespace cofins_outr_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("vBC"), QStringLiteral("pCOFINS"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vCOFINS")};
    return names;
}

} // namespace cofins_outr_impl

CofinsOutr::CofinsOutr() : CofinsItem(QStringLiteral("COFINSOutr"), cofins_outr_impl::campos()) {}

// Zeroes the quantity pair and vCOFINS; vBC and pCOFINS are in the list but get no value here.
CofinsOutr::CofinsOutr(const QString& CST) : CofinsOutr() { setCstEZeros(CST, {{QStringLiteral("qBCProd"), 4}, {QStringLiteral("vAliqProd"), 2}, {QStringLiteral("vCOFINS"), 2}}); }
