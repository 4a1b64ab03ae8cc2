/*
 * Reads and writes the returned IPI, held as text.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto_devol/ipi_devol.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

IpiDevol::IpiDevol(std::optional<double> valor)
    : vIPIDevol(valor ? DoubleExtension::toNFe(*valor, 2) : QString()) {}

XmlElement IpiDevol::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("IPI"));
    e.appendTextChild(QStringLiteral("vIPIDevol"), vIPIDevol);
    return e;
}

void IpiDevol::parse(const XmlElement& e) { vIPIDevol = e.childText(QStringLiteral("vIPIDevol")); }
