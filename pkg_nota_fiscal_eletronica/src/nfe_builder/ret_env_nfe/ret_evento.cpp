/*
 * Reads and writes the answer to one event.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_required_child.h"

XmlElement RetEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retEvento"));
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendGrupo(e, infEvento);
    return e;
}

void RetEvento::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    // The group is assigned only after it has been read; a missing infEvento raises before that
    // and leaves the former value in place.
    infEvento = Resposta::InfEvento::fromElement(requiredChild(e, QStringLiteral("infEvento")));
}
