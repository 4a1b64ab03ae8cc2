/*
 * Writes and reads the reply's root element, leaving the fields of its group to Resposta::InfInut.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/ret_inut_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement RetInutNFe::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retInutNFe"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendGrupo(e, infInut);
    return e;
}

void RetInutNFe::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    // Cleared first, so a reply without infInut does not keep the group of an earlier parse.
    infInut.reset();
    if (const XmlElement* child = e.firstChild(QStringLiteral("infInut")))
        infInut = Resposta::InfInut::fromElement(*child);
}
