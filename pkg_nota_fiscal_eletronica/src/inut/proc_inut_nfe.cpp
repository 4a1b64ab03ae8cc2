/*
 * Joins a request and its reply under one root and reads the pair back.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/proc_inut_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement ProcInutNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("ProcInutNFe"), NFeLayout::namespaceNFe());
    // The layout's version is written, whatever the versao member holds.
    e.setAttribute(QStringLiteral("versao"), NFeLayout::versao());
    e.appendChild(inutNFe.build(&e));
    e.appendChild(retInutNFe.build(&e));
    return e;
}

void ProcInutNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    // Starting from a fresh part keeps nothing of an earlier read when the child is missing.
    inutNFe = InutNFe();
    if (const XmlElement* child = e.firstChild(QStringLiteral("inutNFe")))
        inutNFe.parse(*child);
    retInutNFe = RetInutNFe();
    if (const XmlElement* child = e.firstChild(QStringLiteral("retInutNFe")))
        retInutNFe.parse(*child);
}
