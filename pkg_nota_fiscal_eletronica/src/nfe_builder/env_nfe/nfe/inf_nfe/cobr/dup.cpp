/*
 * Copies an instalment's texts between members and child elements without checking them. One table
 * drives both directions, so a field added there is read and written, and the table's order is the
 * order written.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/dup.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace dup_impl {

const XmlGrupo::CampoTexto<Dup> campos[] = {
    {QStringLiteral("nDup"), &Dup::nDup},
    {QStringLiteral("dVenc"), &Dup::dVenc},
    {QStringLiteral("vDup"), &Dup::vDup},
};

} // namespace dup_impl

XmlElement Dup::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("dup"));
    XmlGrupo::appendCampos(e, *this, dup_impl::campos);
    return e;
}

void Dup::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, dup_impl::campos);
}
