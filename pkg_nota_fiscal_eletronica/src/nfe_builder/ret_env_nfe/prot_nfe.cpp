/*
 * Wraps the protocol's infProt together with its version, leaving the fields to InfProt.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/prot_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_required_child.h"

XmlElement ProtNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("protNFe"));
    e.setAttribute(QStringLiteral("versao"), versao);
    e.appendChild(infProt.build(&e));
    return e;
}

void ProtNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    // An element without infProt stops here, after versao has already been replaced.
    infProt.parse(requiredChild(e, QStringLiteral("infProt")));
}
