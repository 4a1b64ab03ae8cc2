/*
 * Gives the GrupoTexto base the element name IPITrib and the field names it works with.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ipi/ipi_trib.h"

namespace ipi_trib_impl {

const QStringList& campos() {
    // Built once on first use; the returned reference stays valid afterwards.
    static const QStringList names{QStringLiteral("CST"), QStringLiteral("vBC"), QStringLiteral("pIPI"),
                                   QStringLiteral("vIPI")};
    return names;
}

} // namespace ipi_trib_impl

IpiTrib::IpiTrib() : GrupoTexto(QStringLiteral("IPITrib"), ipi_trib_impl::campos()) {}
