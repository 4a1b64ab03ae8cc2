/*
 * Writes the last NSU as the one child of distNSU and reads it from there.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/dist_nsu.h"

XmlElement DistNsu::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("distNSU"));
    e.appendTextChild(QStringLiteral("ultNSU"), ultNSU);
    return e;
}

void DistNsu::parse(const XmlElement& e) { ultNSU = e.childText(QStringLiteral("ultNSU")); }
