/*
 * Writes one digest entry in the fixed order Transforms, DigestMethod, DigestValue, and reads each
 * child by name, so their order in the input does not matter.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/reference.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature_group.h"

XmlElement Reference::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("Reference"));
    // A null URI writes no attribute, while an empty one is written as URI="".
    e.setAttribute(QStringLiteral("URI"), URI);
    SignatureGroup::append(e, Transforms);
    SignatureGroup::append(e, DigestMethod);
    e.appendTextChild(QStringLiteral("DigestValue"), DigestValue);
    return e;
}

void Reference::parse(const XmlElement& element) {
    URI = element.attribute(QStringLiteral("URI"));
    SignatureGroup::read(element, QStringLiteral("Transforms"), Transforms);
    SignatureGroup::read(element, QStringLiteral("DigestMethod"), DigestMethod);
    DigestValue = element.childText(QStringLiteral("DigestValue"));
}
