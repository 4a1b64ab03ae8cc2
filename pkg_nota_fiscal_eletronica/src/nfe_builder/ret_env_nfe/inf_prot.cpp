#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_prot.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace inf_prot_impl {

const XmlGrupo::CampoTexto<InfProt> campos[] = {
    {QLatin1String("tpAmb"), &InfProt::tpAmb},
    {QLatin1String("verAplic"), &InfProt::verAplic},
    {QLatin1String("chNFe"), &InfProt::chNFe},
    {QLatin1String("dhRecbto"), &InfProt::dhRecbto},
    {QLatin1String("nProt"), &InfProt::nProt},
    {QLatin1String("digVal"), &InfProt::digVal},
    {QLatin1String("cStat"), &InfProt::cStat},
    {QLatin1String("xMotivo"), &InfProt::xMotivo},
    {QLatin1String("cMsg"), &InfProt::cMsg},
    {QLatin1String("xMsg"), &InfProt::xMsg},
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
