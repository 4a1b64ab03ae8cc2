/*
 * Defines the PISQtde group, whose contribution comes from a quantity and an amount per unit.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/pis/pis_qtde.h"

namespace pis_qtde_impl {

const QStringList& campos() {
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("qBCProd"), QStringLiteral("vAliqProd"), QStringLiteral("vPIS")};
    return names;
}

} // namespace pis_qtde_impl

PisQtde::PisQtde() : PisItem(QStringLiteral("PISQtde"), pis_qtde_impl::campos()) {}

// The quantity gets 4 decimals, as qCom and qTrib do in Prod, and the two money fields get 2.
PisQtde::PisQtde(const QString& CST) : PisQtde() { setCstEZeros(CST, {{QStringLiteral("qBCProd"), 4}, {QStringLiteral("vAliqProd"), 2}, {QStringLiteral("vPIS"), 2}}); }
