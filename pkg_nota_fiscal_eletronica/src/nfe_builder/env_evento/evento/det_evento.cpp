/*
 * Checks and formats an event's detail when it is constructed, and converts it to and from XML.
 * One class serves the different event types: a field that was not given stays out of the XML, so
 * the caller's choice of arguments decides which children appear.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/det_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace det_evento_impl {

// The order of the rows is the order of the children in the XML, which the schema fixes; a new
// field has to go in at its place in the layout.
const XmlGrupo::CampoTexto<DetEvento> campos[] = {
    {QStringLiteral("descEvento"), &DetEvento::descEvento},
    {QStringLiteral("cOrgaoAutor"), &DetEvento::cOrgaoAutor},
    {QStringLiteral("tpAutor"), &DetEvento::tpAutor},
    {QStringLiteral("verAplic"), &DetEvento::verAplic},
    {QStringLiteral("nProt"), &DetEvento::nProt},
    {QStringLiteral("nProtEvento"), &DetEvento::nProtEvento},
    {QStringLiteral("xJust"), &DetEvento::xJust},
    {QStringLiteral("chNFeRef"), &DetEvento::chNFeRef},
};

} // namespace det_evento_impl

using StringExtension::toNFeWhenGiven;

// Fields are checked in the order the class declares them, which decides the error reported when
// several are bad. A required flag of true does not force a value on each event: it refuses one
// that is given but blank. descEvento is taken as it is, without a check.
DetEvento::DetEvento(Args a)
    : versao(QStringLiteral("1.00")),
      descEvento(std::move(a.descEvento)),
      nProt(toNFeWhenGiven(a.nProt, Tipo::N, true, 15, 17,
                           QStringLiteral("Número do protocolo de autorização da nota fiscal"))),
      nProtEvento(toNFeWhenGiven(a.nProtEvento, Tipo::N, false, 15, 17,
                                 QStringLiteral("Número do protocolo de autorização do evento"))),
      xJust(toNFeWhenGiven(a.xJust, Tipo::C, true, 15, 255, QStringLiteral("Justificativa"))),
      cOrgaoAutor(toNFeWhenGiven(a.cOrgaoAutor, Tipo::N, false, 2, 2,
                                 QStringLiteral("Código do Órgão Autor do evento"))),
      tpAutor(toNFeWhenGiven(a.tpAutor, Tipo::N, false, 1, 1, QStringLiteral("Tipo de Autor"))),
      verAplic(toNFeWhenGiven(a.verAplic, Tipo::C, false, 1, 20, QStringLiteral("Versão do Aplicativo do autor"))),
      chNFeRef(toNFeWhenGiven(a.chNFeRef, Tipo::A, false, 44, 44,
                              QStringLiteral("Chave de Acesso da NFCe vinculada"))),
      detPag(std::move(a.detPag)) {}

XmlElement DetEvento::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("detEvento"));
    e.setAttribute(QStringLiteral("versao"), versao);
    XmlGrupo::appendCampos(e, *this, det_evento_impl::campos);
    // Payment lines are a list and not a text field, so they follow the table's children.
    XmlGrupo::appendLista(e, detPag);
    return e;
}

// Takes the stored texts as they are, without the constructor's checks.
void DetEvento::parse(const XmlElement& e) {
    versao = e.attribute(QStringLiteral("versao"));
    XmlGrupo::parseCampos(e, *this, det_evento_impl::campos);
    XmlGrupo::parseLista(e, QStringLiteral("detPag"), detPag);
}
