/*
 * Defines the COFINSQtde group, whose contribution comes from a quantity qBCProd and a value per
 * unit vAliqProd.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/cofins/cofins_qtde.h"

namespace cofins_qtde_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vCOFINS")};
    return names;
}

} // namespace cofins_qtde_impl

CofinsQtde::CofinsQtde() : CofinsItem(QStringLiteral("COFINSQtde"), cofins_qtde_impl::campos()) {}

// The quantity is set with four decimals, the two money amounts with two.
CofinsQtde::CofinsQtde(const QString& CST) : CofinsQtde() { setCstEZeros(CST, {{QStringLiteral("qBCProd"), 4}, {QStringLiteral("vAliqProd"), 2}, {QStringLiteral("vCOFINS"), 2}}); }
