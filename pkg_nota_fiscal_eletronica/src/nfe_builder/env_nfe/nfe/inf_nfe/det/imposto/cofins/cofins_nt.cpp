/*
 * Defines the COFINSNT group, which carries a CST and no amounts.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_nt.h"

namespace cofins_nt_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST")};
    return names;
}

} // namespace cofins_nt_impl

CofinsNt::CofinsNt() : CofinsItem(QStringLiteral("COFINSNT"), cofins_nt_impl::campos()) {}

// The empty list means that just the CST is stored.
CofinsNt::CofinsNt(const QString& CST) : CofinsNt() { setCstEZeros(CST, {}); }
