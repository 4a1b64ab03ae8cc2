/*
 * Writes and reads the list of payments followed by the change.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/pag.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

// Without change vTroco stays null and its element is left out; a change of 3 becomes "3.00".
Pag::Pag(QList<DetPag> detalhes, std::optional<double> troco)
    : detPag(std::move(detalhes)), vTroco(troco ? DoubleExtension::toNFe(*troco, 2) : QString()) {}

XmlElement Pag::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("pag"));
    XmlGrupo::appendLista(e, detPag);
    e.appendTextChild(QStringLiteral("vTroco"), vTroco);
    return e;
}

void Pag::parse(const XmlElement& e) {
    XmlGrupo::parseLista(e, QStringLiteral("detPag"), detPag);
    vTroco = e.childText(QStringLiteral("vTroco"));
}
