/*
 * Carries one seal number between its XML element and a text field, unchanged in both directions.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/lacres.h"

XmlElement Lacres::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("lacres"));
    e.appendTextChild(QStringLiteral("nLacre"), nLacre);
    return e;
}

void Lacres::parse(const XmlElement& e) {
    nLacre = e.childText(QStringLiteral("nLacre"));
}
