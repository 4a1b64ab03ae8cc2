/*
 * Writes and reads the batch around its events: version, number, then one element for each event.
 * An event whose signature failed throws from its own build, which stops the whole batch here.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"

XmlElement EnvEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("envEvento"), NFeLayout::namespaceNFe());
    e.setAttribute(QStringLiteral("versao"), versao);
    e.appendTextChild(QStringLiteral("idLote"), idLote);
    XmlGrupo::appendLista(e, evento);
    return e;
}

void EnvEvento::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    idLote = e.childText(QStringLiteral("idLote"));
    XmlGrupo::parseLista(e, QStringLiteral("evento"), evento);
}
