/*
 * Defines the PISNT group, which carries a CST and no amounts.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_nt.h"

namespace pis_nt_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST")};
    return names;
}

} // namespace pis_nt_impl

PisNt::PisNt() : PisItem(QStringLiteral("PISNT"), pis_nt_impl::campos()) {}

// The empty list leaves setCstEZeros with only the CST to set.
PisNt::PisNt(const QString& CST) : PisNt() { setCstEZeros(CST, {}); }
