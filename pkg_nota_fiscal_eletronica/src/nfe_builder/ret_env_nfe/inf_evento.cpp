/*
 * Maps the event part of a SEFAZ event reply between XML and text fields. One table pairs element
 * names with members and serves both directions, so build and parse cannot drift apart; the Id
 * attribute is handled beside it. RetEvento reads its group through fromElement.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"

namespace resposta_inf_evento_impl {

// The row order is the order of writing, so a new element belongs at its place in the reply, not
// simply at the end. An absent emailDest is not written back.
const XmlGrupo::CampoTexto<Resposta::InfEvento> campos[] = {
    {QStringLiteral("tpAmb"), &Resposta::InfEvento::tpAmb},
    {QStringLiteral("verAplic"), &Resposta::InfEvento::verAplic},
    {QStringLiteral("cOrgao"), &Resposta::InfEvento::cOrgao},
    {QStringLiteral("cStat"), &Resposta::InfEvento::cStat},
    {QStringLiteral("xMotivo"), &Resposta::InfEvento::xMotivo},
    {QStringLiteral("chNFe"), &Resposta::InfEvento::chNFe},
    {QStringLiteral("tpEvento"), &Resposta::InfEvento::tpEvento},
    {QStringLiteral("xEvento"), &Resposta::InfEvento::xEvento},
    {QStringLiteral("nSeqEvento"), &Resposta::InfEvento::nSeqEvento},
    {QStringLiteral("emailDest"), &Resposta::InfEvento::emailDest},
    {QStringLiteral("dhRegEvento"), &Resposta::InfEvento::dhRegEvento},
    {QStringLiteral("nProt"), &Resposta::InfEvento::nProt},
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

// Starting from a new object keeps values of an earlier read out of the result.
InfEvento InfEvento::fromElement(const XmlElement& element) {
    InfEvento grupo;
    grupo.parse(element);
    return grupo;
}

} // namespace Resposta
