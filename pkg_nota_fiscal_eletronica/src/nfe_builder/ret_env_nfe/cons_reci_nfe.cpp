/*
 * Writes and reads the query for a batch's result by receipt number. The version sent comes from
 * NFeLayout, not from the member.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_reci_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

ConsReciNFe::ConsReciNFe(QString versao_, QString tpAmb_, QString nRec_)
    : versao(std::move(versao_)), tpAmb(std::move(tpAmb_)), nRec(std::move(nRec_)) {}

XmlElement ConsReciNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("consReciNFe"), NFeLayout::namespaceNFe());
    // A versao of "3.10" set by the caller is not sent; the member only holds what was passed in
    // or read.
    e.setAttribute(QStringLiteral("versao"), NFeLayout::versao());
    e.appendTextChild(QStringLiteral("tpAmb"), tpAmb);
    e.appendTextChild(QStringLiteral("nRec"), nRec);
    return e;
}

void ConsReciNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    tpAmb = e.childText(QStringLiteral("tpAmb"));
    nRec = e.childText(QStringLiteral("nRec"));
}
