#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_utils/exceptions/app_exception.h"

XmlElement NFeProc::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("nfeProc"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlElement document = NFe.build(&e);
    // The document falls under the root's namespace; its signature stays valid, since the
    // canonical form of infNFe carries the same namespace either way.
    document.setNamespaceUri(QString());
    e.appendChild(std::move(document));
    e.appendChild(protNFe.build(&e));
    return e;
}

void NFeProc::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    if (versao.isNull())
        throw AppException(QStringLiteral("Versão não informada."));
    const XmlElement* document = e.firstChild(QStringLiteral("NFe"));
    if (!document)
        throw AppException(QStringLiteral("NFe não informada."));
    NFe.parse(*document);
    const XmlElement* protocolo = e.firstChild(QStringLiteral("protNFe"));
    if (!protocolo)
        throw AppException(QStringLiteral("ProtNFe não informada."));
    protNFe.parse(*protocolo);
}
