/*
 * Writes and reads the event summary's two text children under the same names, so a parsed summary
 * can be built again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/res_evento.h"

XmlElement ResEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("resEvento"));
    e.appendTextChild(QStringLiteral("chNFe"), chNFe);
    e.appendTextChild(QStringLiteral("tpEvento"), tpEvento);
    return e;
}

void ResEvento::parse(const XmlElement& e) {
    chNFe = e.childText(QStringLiteral("chNFe"));
    tpEvento = e.childText(QStringLiteral("tpEvento"));
}
