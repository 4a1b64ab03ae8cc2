/*
 * Writes the optional fat before the dup entries and reads each back by element name, leaving
 * absent groups and lists to the XmlGrupo helpers.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/cobr.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

XmlElement Cobr::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("cobr"));
    XmlGrupo::appendGrupo(e, fat);
    XmlGrupo::appendLista(e, dup);
    return e;
}

void Cobr::parse(const XmlElement& e) {
    XmlGrupo::parseGrupo(e, QStringLiteral("fat"), fat);
    XmlGrupo::parseLista(e, QStringLiteral("dup"), dup);
}
