/*
 * Splits a Signature element into its three parts and joins them again, leaving the nested groups
 * to their own parse and build through SignatureGroup. The namespace is given here, on the
 * outermost element; the groups below are created by bare name.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/signature/signature_group.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_xml_signature/src/xml_dsig.h"

XmlElement Signature::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("Signature"), XmlDsig::namespaceUri());
    SignatureGroup::append(e, SignedInfo);
    // A null value writes no element, so a signature read without one is written without one.
    e.appendTextChild(QStringLiteral("SignatureValue"), SignatureValue);
    SignatureGroup::append(e, KeyInfo);
    return e;
}

void Signature::parse(const XmlElement& element) {
    const QString name = QStringLiteral("Signature");
    // The element's own name is tested first, so a Signature passed directly is not searched for
    // another one inside it.
    const XmlElement* signature = element.name() == name ? &element : element.firstChild(name);
    if (!signature)
        throw FormatException(QStringLiteral("O elemento \"Signature\" não foi encontrado em \"%1\".")
                                  .arg(element.name()));
    SignatureGroup::read(*signature, QStringLiteral("SignedInfo"), SignedInfo);
    SignatureValue = signature->childText(QStringLiteral("SignatureValue"));
    SignatureGroup::read(*signature, QStringLiteral("KeyInfo"), KeyInfo);
}
