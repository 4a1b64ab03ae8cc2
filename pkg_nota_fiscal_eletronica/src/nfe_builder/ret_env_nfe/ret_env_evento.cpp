#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace ret_env_evento_impl {

const XmlGrupo::CampoTexto<RetEnvEvento> campos[] = {
    {QLatin1String("idLote"), &RetEnvEvento::idLote}, {QLatin1String("tpAmb"), &RetEnvEvento::tpAmb},
    {QLatin1String("verAplic"), &RetEnvEvento::verAplic}, {QLatin1String("cOrgao"), &RetEnvEvento::cOrgao},
    {QLatin1String("cStat"), &RetEnvEvento::cStat},   {QLatin1String("xMotivo"), &RetEnvEvento::xMotivo},
};

} // namespace ret_env_evento_impl

XmlElement RetEnvEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("retEnvEvento"));
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendCampos(e, *this, ret_env_evento_impl::campos);
    XmlGrupo::appendLista(e, retEvento);
    return e;
}

void RetEnvEvento::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    XmlGrupo::parseCampos(e, *this, ret_env_evento_impl::campos);
    XmlGrupo::parseLista(e, QStringLiteral("retEvento"), retEvento);
}
