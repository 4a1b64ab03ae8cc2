/*
 * Wraps the ICMS totals and the IBS and CBS totals in one element, in that order. Each group is
 * optional, and with neither the result is an empty total element, which parses back to two empty
 * groups.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/total.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

Total::Total(std::optional<::ICMSTot> icmsTot, std::optional<IbsCbsTot> ibsCbsTot)
    : ICMSTot(std::move(icmsTot)), IBSCBSTot(std::move(ibsCbsTot)) {}

XmlElement Total::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("total"));
    XmlGrupo::appendGrupo(e, ICMSTot);
    XmlGrupo::appendGrupo(e, IBSCBSTot);
    return e;
}

void Total::parse(const XmlElement& e) {
    XmlGrupo::parseGrupo(e, QStringLiteral("ICMSTot"), ICMSTot);
    XmlGrupo::parseGrupo(e, QStringLiteral("IBSCBSTot"), IBSCBSTot);
}
