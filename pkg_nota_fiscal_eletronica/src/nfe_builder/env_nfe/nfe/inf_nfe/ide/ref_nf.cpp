/*
 * Writes and reads the six texts of an invoice reference, with no conversion in either direction,
 * so what was received goes out unchanged.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ref_nf.h"

// The sequence of the appends is the sequence in the XML; the round-trip test of Ide compares it
// byte by byte.
XmlElement RefNF::build(const XmlElement*) const {
    XmlElement element(QStringLiteral("refNF"));
    element.appendTextChild(QStringLiteral("cUF"), cUF);
    element.appendTextChild(QStringLiteral("AAMM"), AAMM);
    element.appendTextChild(QStringLiteral("CNPJ"), CNPJ);
    element.appendTextChild(QStringLiteral("mod"), mod);
    element.appendTextChild(QStringLiteral("serie"), serie);
    element.appendTextChild(QStringLiteral("nNF"), nNF);
    return element;
}

// Text rather than numbers keeps a mod of "01" from turning into "1".
void RefNF::parse(const XmlElement& element) {
    cUF = element.childText(QStringLiteral("cUF"));
    AAMM = element.childText(QStringLiteral("AAMM"));
    CNPJ = element.childText(QStringLiteral("CNPJ"));
    mod = element.childText(QStringLiteral("mod"));
    serie = element.childText(QStringLiteral("serie"));
    nNF = element.childText(QStringLiteral("nNF"));
}

