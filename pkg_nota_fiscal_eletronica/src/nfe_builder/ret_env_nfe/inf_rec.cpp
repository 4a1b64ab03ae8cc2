/*
 * Reads and writes a batch receipt through one table; nRec is the number that a later ConsReciNFe
 * query sends, and both values stay text as received.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_rec.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace inf_rec_impl {

const XmlGrupo::CampoTexto<InfRec> campos[] = {
    {QStringLiteral("nRec"), &InfRec::nRec},
    {QStringLiteral("tMed"), &InfRec::tMed},
};

} // namespace inf_rec_impl

XmlElement InfRec::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infRec"));
    XmlGrupo::appendCampos(e, *this, inf_rec_impl::campos);
    return e;
}

void InfRec::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, inf_rec_impl::campos);
}
