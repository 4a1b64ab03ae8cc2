/*
 * Reads and writes impostoDevol: the percentage is held as text, so a read value goes back
 * unchanged, and a given one gets two decimals, 50 becoming "50.00".
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/imposto_devol/imposto_devol.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

ImpostoDevol::ImpostoDevol(double percentual, std::optional<IpiDevol> ipi)
    : pDevol(DoubleExtension::toNFe(percentual, 2)), IPI(std::move(ipi)) {}

XmlElement ImpostoDevol::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("impostoDevol"));
    e.appendTextChild(QStringLiteral("pDevol"), pDevol);
    // Presence decides, not content: an IpiDevol without amount is still written, as <IPI/>.
    if (IPI)
        e.appendChild(IPI->build(&e));
    return e;
}

void ImpostoDevol::parse(const XmlElement& e) {
    pDevol = e.childText(QStringLiteral("pDevol"));
    IPI.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("IPI"))) {
        IPI.emplace();
        IPI->parse(*child);
    }
}
