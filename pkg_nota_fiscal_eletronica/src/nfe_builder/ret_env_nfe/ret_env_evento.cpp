/*
 * Reads and rewrites the answer to a batch of events: the batch's own texts through a table, then
 * one RetEvento per event.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace ret_env_evento_impl {

// cStat here speaks for the batch, while each event has its own in infEvento: in the tests the
// batch has 128 and its events 135.
const XmlGrupo::CampoTexto<RetEnvEvento> campos[] = {
    {QStringLiteral("idLote"), &RetEnvEvento::idLote}, {QStringLiteral("tpAmb"), &RetEnvEvento::tpAmb},
    {QStringLiteral("verAplic"), &RetEnvEvento::verAplic}, {QStringLiteral("cOrgao"), &RetEnvEvento::cOrgao},
    {QStringLiteral("cStat"), &RetEnvEvento::cStat},   {QStringLiteral("xMotivo"), &RetEnvEvento::xMotivo},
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
    // One retEvento without infEvento raises FormatException and ends the reading of the whole
    // batch.
    XmlGrupo::parseLista(e, QStringLiteral("retEvento"), retEvento);
}
