/*
 * Writes and reads the three texts of a coupon reference without checking or changing them.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_ecf.h"

XmlElement RefECF::build(const XmlElement*) const {
    XmlElement element(QStringLiteral("refECF"));
    element.appendTextChild(QStringLiteral("mod"), mod);
    element.appendTextChild(QStringLiteral("nECF"), nECF);
    element.appendTextChild(QStringLiteral("nCOO"), nCOO);
    return element;
}

// Values stay text, so leading zeros survive: an nCOO of "000123" is written back the same.
void RefECF::parse(const XmlElement& element) {
    mod = element.childText(QStringLiteral("mod"));
    nECF = element.childText(QStringLiteral("nECF"));
    nCOO = element.childText(QStringLiteral("nCOO"));
}

