/*
 * Maps a volume's plain fields through one table that serves both writing and reading, and treats
 * its seals as a list written after them. There is no validation, so received values pass through
 * as they came.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/vol.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace vol_impl {

// Rows are in output order; moving one changes the XML that build writes.
const XmlGrupo::CampoTexto<Vol> campos[] = {
    {QStringLiteral("qVol"), &Vol::qVol},   {QStringLiteral("esp"), &Vol::esp},
    {QStringLiteral("marca"), &Vol::marca}, {QStringLiteral("nVol"), &Vol::nVol},
    {QStringLiteral("pesoL"), &Vol::pesoL}, {QStringLiteral("pesoB"), &Vol::pesoB},
};

} // namespace vol_impl

XmlElement Vol::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("vol"));
    XmlGrupo::appendCampos(e, *this, vol_impl::campos);
    XmlGrupo::appendLista(e, lacres);
    return e;
}

void Vol::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, vol_impl::campos);
    XmlGrupo::parseLista(e, QStringLiteral("lacres"), lacres);
}
