/*
 * Defines the PISAliq group, whose contribution is described by a base, a rate and an amount.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_aliq.h"

namespace pis_aliq_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("vBC"), QStringLiteral("pPIS"), QStringLiteral("vPIS")};
    return names;
}

} // namespace pis_aliq_impl

PisAliq::PisAliq() : PisItem(QStringLiteral("PISAliq"), pis_aliq_impl::campos()) {}

// Delegating first hands the group name and field list to the base before setCstEZeros fills them;
// each amount is a zero with 2 decimals.
PisAliq::PisAliq(const QString& CST) : PisAliq() { setCstEZeros(CST, {{QStringLiteral("vBC"), 2}, {QStringLiteral("pPIS"), 2}, {QStringLiteral("vPIS"), 2}}); }
