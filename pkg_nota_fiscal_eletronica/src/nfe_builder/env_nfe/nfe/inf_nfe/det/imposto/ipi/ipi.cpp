/*
 * Converts between an item's IPI element and its fields: build writes qSelo and cEnq followed by
 * the optional IPITrib child, and parse takes the three back from a received document.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/imposto/ipi/ipi.h"

XmlElement Ipi::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("IPI"));
    e.appendTextChild(QStringLiteral("qSelo"), qSelo);
    e.appendTextChild(QStringLiteral("cEnq"), cEnq);
    if (IPITrib)
        e.appendChild(IPITrib->build(&e));
    return e;
}

void Ipi::parse(const XmlElement& e) {
    qSelo = e.childText(QStringLiteral("qSelo"));
    cEnq = e.childText(QStringLiteral("cEnq"));
    // Clearing first keeps a reused object from holding the group of an earlier document when this
    // one has none.
    IPITrib.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("IPITrib"))) {
        IPITrib.emplace();
        IPITrib->parse(*child);
    }
}
