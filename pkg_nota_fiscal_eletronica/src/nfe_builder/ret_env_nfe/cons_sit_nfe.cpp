/*
 * Writes and reads the query for the state of one document by its access key. Version and service
 * are fixed when writing, while reading takes over whatever the element holds, so a query that is
 * read and built again can differ from its source.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_sit_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

ConsSitNFe::ConsSitNFe(QString versao_, QString tpAmb_, QString xServ_, QString chNFe_)
    : versao(std::move(versao_)), tpAmb(std::move(tpAmb_)), xServ(std::move(xServ_)), chNFe(std::move(chNFe_)) {}

XmlElement ConsSitNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("consSitNFe"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), NFeLayout::versao());
    // A null tpAmb leaves the element out, unlike chNFe below.
    e.appendTextChild(QStringLiteral("tpAmb"), tpAmb);
    e.appendTextChild(QStringLiteral("xServ"), QStringLiteral("CONSULTAR"));
    // An empty key still writes the element, so a query never goes out without it.
    XmlElement chave(QStringLiteral("chNFe"));
    chave.appendText(chNFe);
    e.appendChild(std::move(chave));
    return e;
}

void ConsSitNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    tpAmb = e.childText(QStringLiteral("tpAmb"));
    xServ = e.childText(QStringLiteral("xServ"));
    chNFe = e.childText(QStringLiteral("chNFe"));
}
