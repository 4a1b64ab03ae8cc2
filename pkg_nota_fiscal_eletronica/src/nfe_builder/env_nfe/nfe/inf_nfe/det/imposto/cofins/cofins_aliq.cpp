/*
 * Defines the COFINSAliq group, whose contribution comes from a base vBC and a rate pCOFINS.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_aliq.h"

namespace cofins_aliq_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("vBC"), QStringLiteral("pCOFINS"), QStringLiteral("vCOFINS")};
    return names;
}

} // namespace cofins_aliq_impl

CofinsAliq::CofinsAliq() : CofinsItem(QStringLiteral("COFINSAliq"), cofins_aliq_impl::campos()) {}

// Delegates first, so the element name and field list are in place before the CST and zeros are
// stored.
CofinsAliq::CofinsAliq(const QString& CST) : CofinsAliq() { setCstEZeros(CST, {{QStringLiteral("vBC"), 2}, {QStringLiteral("pCOFINS"), 2}, {QStringLiteral("vCOFINS"), 2}}); }
