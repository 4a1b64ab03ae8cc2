/*
 * Converts one payment to and from the detPag element, with its plain fields driven by a table and
 * the card appended as a nested group. The constructor formats and checks what the caller gives.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/det_pag.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace det_pag_impl {

// dPag stands last so that it falls between the amount and the card, which build appends after
// these fields.
const XmlGrupo::CampoTexto<DetPag> campos[] = {
    {QStringLiteral("indPag"), &DetPag::indPag}, {QStringLiteral("tPag"), &DetPag::tPag},
    {QStringLiteral("xPag"), &DetPag::xPag},     {QStringLiteral("vPag"), &DetPag::vPag},
    {QStringLiteral("dPag"), &DetPag::dPag},
};

} // namespace det_pag_impl

// dPag is left null, so payments made here write no date. The amount becomes text with two
// decimals, 12.5 as "12.50", and a zero amount is still written as "0.00".
DetPag::DetPag(Args a)
    : indPag(StringExtension::toNFe(a.indPag, Tipo::N, false, 1, 1, QStringLiteral("Indicador da forma de pagamento"))),
      tPag(StringExtension::toNFe(a.tPag, Tipo::N, true, 2, 2, QStringLiteral("Meio de pagamento"))),
      xPag(StringExtension::toNFeWhenGiven(a.xPag, Tipo::C, false, 2, 60,
                                           QStringLiteral("Descrição do Meio do Pagamento"))),
      vPag(DoubleExtension::toNFe(a.vPag, 2)),
      card(std::move(a.card)) {}

XmlElement DetPag::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("detPag"));
    XmlGrupo::appendCampos(e, *this, det_pag_impl::campos);
    XmlGrupo::appendGrupo(e, card);
    return e;
}

void DetPag::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, det_pag_impl::campos);
    XmlGrupo::parseGrupo(e, QStringLiteral("card"), card);
}
