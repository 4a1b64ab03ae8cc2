#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace resposta_inf_evento_impl {

const XmlGrupo::CampoTexto<Resposta::InfEvento> campos[] = {
    {QLatin1String("tpAmb"), &Resposta::InfEvento::tpAmb},
    {QLatin1String("verAplic"), &Resposta::InfEvento::verAplic},
    {QLatin1String("cOrgao"), &Resposta::InfEvento::cOrgao},
    {QLatin1String("cStat"), &Resposta::InfEvento::cStat},
    {QLatin1String("xMotivo"), &Resposta::InfEvento::xMotivo},
    {QLatin1String("chNFe"), &Resposta::InfEvento::chNFe},
    {QLatin1String("tpEvento"), &Resposta::InfEvento::tpEvento},
    {QLatin1String("xEvento"), &Resposta::InfEvento::xEvento},
    {QLatin1String("nSeqEvento"), &Resposta::InfEvento::nSeqEvento},
    {QLatin1String("emailDest"), &Resposta::InfEvento::emailDest},
    {QLatin1String("dhRegEvento"), &Resposta::InfEvento::dhRegEvento},
    {QLatin1String("nProt"), &Resposta::InfEvento::nProt},
};

} // namespace resposta_inf_evento_impl

namespace Resposta {

XmlElement InfEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("infEvento"));
    e.setAttribute(QStringLiteral("Id"), id);
    XmlGrupo::appendCampos(e, *this, resposta_inf_evento_impl::campos);
    return e;
}

void InfEvento::parse(const XmlElement& e) {
    id = e.attribute(QStringLiteral("Id"));
    XmlGrupo::parseCampos(e, *this, resposta_inf_evento_impl::campos);
}

InfEvento InfEvento::fromElement(const XmlElement& element) {
    InfEvento grupo;
    grupo.parse(element);
    return grupo;
}

} // namespace Resposta
