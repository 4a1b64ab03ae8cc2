/*
 * Maps the four texts of fat to child elements through one table that build and parse share.
 * Values stay strings, so amounts are neither recalculated nor reformatted, and reordering the
 * table reorders the XML.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/fat.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace fat_impl {

const XmlGrupo::CampoTexto<Fat> campos[] = {
    {QStringLiteral("nFat"), &Fat::nFat},
    {QStringLiteral("vOrig"), &Fat::vOrig},
    {QStringLiteral("vDesc"), &Fat::vDesc},
    {QStringLiteral("vLiq"), &Fat::vLiq},
};

} // namespace fat_impl

XmlElement Fat::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("fat"));
    XmlGrupo::appendCampos(e, *this, fat_impl::campos);
    return e;
}

void Fat::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, fat_impl::campos);
}
