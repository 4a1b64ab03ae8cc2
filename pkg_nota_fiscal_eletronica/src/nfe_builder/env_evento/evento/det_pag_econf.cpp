/*
 * Turns one payment of a reconciliation event into formatted texts, and those texts into XML and
 * back. The constructor does the checking and formatting; build and parse only move strings
 * through the field table. Amount and date are therefore kept as text, in the form they have in
 * the XML.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/det_pag_econf.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace det_pag_econf_impl {

// Rows are written from left to right, then downwards, and that sequence must stay the one of the
// layout.
const XmlGrupo::CampoTexto<DetPagEconf> campos[] = {
    {QStringLiteral("indPag"), &DetPagEconf::indPag},       {QStringLiteral("tPag"), &DetPagEconf::tPag},
    {QStringLiteral("xPag"), &DetPagEconf::xPag},           {QStringLiteral("vPag"), &DetPagEconf::vPag},
    {QStringLiteral("dPag"), &DetPagEconf::dPag},           {QStringLiteral("CNPJPag"), &DetPagEconf::CNPJPag},
    {QStringLiteral("UFPag"), &DetPagEconf::UFPag},         {QStringLiteral("CNPJIF"), &DetPagEconf::CNPJIF},
    {QStringLiteral("tBand"), &DetPagEconf::tBand},         {QStringLiteral("cAut"), &DetPagEconf::cAut},
    {QStringLiteral("CNPJReceb"), &DetPagEconf::CNPJReceb}, {QStringLiteral("UFReceb"), &DetPagEconf::UFReceb},
};

} // namespace det_pag_econf_impl

using StringExtension::toNFe;
using StringExtension::toNFeWhenGiven;

// tPag is the one field whose absence is refused; a missing indPag raises no error. The amount
// gets two decimals, 100 becoming "100.00", and the date loses its time, so 11:30 on 10 May 2024
// becomes "2024-05-10". The optional payer, bank, card and recipient fields are checked only when
// given.
DetPagEconf::DetPagEconf(const Args& a)
    : indPag(toNFe(a.indPag, Tipo::N, false, 1, 1, QStringLiteral("Indicador de pagamento"))),
      tPag(toNFe(a.tPag, Tipo::N, true, 2, 2, QStringLiteral("Tipo de pagamento"))),
      vPag(DoubleExtension::toNFe(a.vPag, 2)),
      dPag(DateTimeExtension::toNFeDate(a.dPag)),
      CNPJPag(toNFeWhenGiven(a.CNPJPag, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do pagador"))),
      UFPag(toNFeWhenGiven(a.UFPag, Tipo::C, false, 2, 2, QStringLiteral("UF do pagador"))),
      CNPJIF(toNFeWhenGiven(a.CNPJIF, Tipo::A, false, 14, 14, QStringLiteral("CNPJ da instituição financeira"))),
      tBand(toNFeWhenGiven(a.tBand, Tipo::N, false, 2, 2, QStringLiteral("Bandeira do cartão"))),
      cAut(toNFeWhenGiven(a.cAut, Tipo::C, false, 1, 128, QStringLiteral("Código de autorização"))),
      CNPJReceb(toNFeWhenGiven(a.CNPJReceb, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do recebedor"))),
      UFReceb(toNFeWhenGiven(a.UFReceb, Tipo::C, false, 2, 2, QStringLiteral("UF do recebedor"))) {}

XmlElement DetPagEconf::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("detPag"));
    XmlGrupo::appendCampos(e, *this, det_pag_econf_impl::campos);
    return e;
}

void DetPagEconf::parse(const XmlElement& e) { XmlGrupo::parseCampos(e, *this, det_pag_econf_impl::campos); }
