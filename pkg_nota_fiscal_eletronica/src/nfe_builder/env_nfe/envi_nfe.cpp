/*
 * Writes and reads the authorisation batch: its version, number and mode, followed by the NF-e
 * documents in list order. Each document converts itself.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement EnviNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("enviNFe"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    e.appendTextChild(QStringLiteral("idLote"), idLote);
    e.appendTextChild(QStringLiteral("indSinc"), indSinc);
    for (const NFe& document : nfe)
        e.appendChild(document.build(&e));
    return e;
}

void EnviNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    idLote = e.childText(QStringLiteral("idLote"));
    indSinc = e.childText(QStringLiteral("indSinc"));
    // The loop appends, so without this a second parse would keep the documents of the first.
    nfe.clear();
    for (const XmlElement* child : e.childElements(QStringLiteral("NFe"))) {
        NFe document;
        document.parse(*child);
        nfe.append(document);
    }
}
