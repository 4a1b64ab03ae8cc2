/*
 * Carries the certificate as plain text, neither decoding it nor trimming its white space, and
 * drops other children on reading.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/x509_data.h"

XmlElement X509Data::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("X509Data"));
    e.appendTextChild(QStringLiteral("X509Certificate"), X509Certificate);
    return e;
}

void X509Data::parse(const XmlElement& element) {
    X509Certificate = element.childText(QStringLiteral("X509Certificate"));
}
