/*
 * Maps the protocol of one document between XML and text fields through one table used in both
 * directions.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_prot.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace inf_prot_impl {

// Rows are written in this order, whatever order the reply had. Elements without a row are lost
// when the group is written back, so the output need not match SEFAZ's bytes.
const XmlGrupo::CampoTexto<InfProt> campos[] = {
    {QStringLiteral("tpAmb"), &InfProt::tpAmb},
    {QStringLiteral("verAplic"), &InfProt::verAplic},
    {QStringLiteral("chNFe"), &InfProt::chNFe},
    {QStringLiteral("dhRecbto"), &InfProt::dhRecbto},
    {QStringLiteral("nProt"), &InfProt::nProt},
    {QStringLiteral("digVal"), &InfProt::digVal},
    {QStringLiteral("cStat"), &InfProt::cStat},
    {QStringLiteral("xMotivo"), &InfProt::xMotivo},
    {QStringLiteral("cMsg"), &InfProt::cMsg},
    {QStringLiteral("xMsg"), &InfProt::xMsg},
};

} // namespace inf_prot_impl

XmlElement InfProt::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infProt"));
    XmlGrupo::appendCampos(e, *this, inf_prot_impl::campos);
    return e;
}

void InfProt::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, inf_prot_impl::campos);
}
