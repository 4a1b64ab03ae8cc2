/*
 * Writes and reads the voiding request, signing the serialised element when a signer is set and
 * otherwise appending the signature already held.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/inut_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement InutNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("inutNFe"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    if (infInut)
        e.appendChild(infInut->build(&e));
    if (signatureProcessor) {
        // The signer works on text, so infInut must already be appended here; the signed result
        // then replaces the whole element.
        e = XmlElement::fromXml(signatureProcessor->sign(e.toXml()));
        Signature.emplace();
        Signature->parse(e);
    } else if (Signature) {
        e.appendChild(Signature->build(&e));
    }
    return e;
}

void InutNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    infInut.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("infInut"))) {
        infInut.emplace();
        infInut->parse(*child);
    }
    // Without a signer a later build writes the signature read here and does not sign again.
    signatureProcessor.reset();
    Signature.reset();
    if (const XmlElement* signature = e.firstChild(QStringLiteral("Signature"))) {
        Signature.emplace();
        Signature->parse(*signature);
    }
}
