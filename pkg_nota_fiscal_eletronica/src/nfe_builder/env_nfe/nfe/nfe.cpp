/*
 * Puts the NFe element together from its optional parts and reads it back. In build the order
 * matters: infNFe first, then the signature, and last the supplementary group, which reads the
 * digest out of the signed element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

XmlElement NFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("NFe"), NFeLayout::namespaceNFe());
    if (infNFe)
        e.appendChild(infNFe->build(&e));
    if (signatureHelper) {
        XmlElementSigner::sign(e, *signatureHelper);
        Signature.emplace();
        // Read back from the signed element, so the model holds the same signature as the XML.
        Signature->parse(e);
    } else if (Signature) {
        e.appendChild(Signature->build(&e));
    }
    // The signature covers infNFe alone, so the supplementary group goes between the two.
    if (infNFeSupl)
        e.insertChild(infNFe ? 1 : 0, infNFeSupl->build(&e));
    return e;
}

void NFe::parse(const XmlElement& e) {
    infNFe.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("infNFe"))) {
        infNFe.emplace();
        infNFe->parse(*child);
    }
    infNFeSupl.reset();
    if (const XmlElement* supl = e.firstChild(QStringLiteral("infNFeSupl"))) {
        infNFeSupl.emplace();
        infNFeSupl->parse(*supl);
    }
    // A signer left from before would make the next build replace the signature read here.
    signatureHelper.reset();
    Signature.reset();
    if (const XmlElement* signature = e.firstChild(QStringLiteral("Signature"))) {
        Signature.emplace();
        Signature->parse(*signature);
    }
}
