/*
 * Writes the signed part of a signature in the order CanonicalizationMethod, SignatureMethod,
 * Reference. That order must stay, since the signature value is computed over these very elements.
 * On reading, an absent group is left empty and only the first Reference is kept.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signed_info.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature_group.h"

XmlElement SignedInfo::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("SignedInfo"));
    SignatureGroup::append(e, CanonicalizationMethod);
    SignatureGroup::append(e, SignatureMethod);
    SignatureGroup::append(e, Reference);
    return e;
}

void SignedInfo::parse(const XmlElement& element) {
    SignatureGroup::read(element, QStringLiteral("CanonicalizationMethod"), CanonicalizationMethod);
    SignatureGroup::read(element, QStringLiteral("SignatureMethod"), SignatureMethod);
    SignatureGroup::read(element, QStringLiteral("Reference"), Reference);
}
