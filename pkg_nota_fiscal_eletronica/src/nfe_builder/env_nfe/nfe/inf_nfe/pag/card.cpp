/*
 * Turns the card data of a payment into the card element and back. One table of element names and
 * members drives both directions, so a field added there is written and read alike; the checks are
 * made in the constructor alone.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/card.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_grupo.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

namespace card_impl {

// The order of the entries is the order of the elements written, so a new field must go in at its
// place in the layout.
const XmlGrupo::CampoTexto<Card> campos[] = {
    {QStringLiteral("tpIntegra"), &Card::tpIntegra}, {QStringLiteral("CNPJ"), &Card::CNPJ},
    {QStringLiteral("tBand"), &Card::tBand},         {QStringLiteral("cAut"), &Card::cAut},
    {QStringLiteral("CNPJReceb"), &Card::CNPJReceb}, {QStringLiteral("idTermPag"), &Card::idTermPag},
};

} // namespace card_impl

// Only tpIntegra is required. The fields are checked from top to bottom and the first bad one
// throws, so with a wrong CNPJ and a wrong brand the CNPJ is reported.
Card::Card(const Args& a) {
    using StringExtension::toNFe;
    using StringExtension::toNFeWhenGiven;
    tpIntegra = toNFe(a.tpIntegra, Tipo::N, true, 1, 1, QStringLiteral("Tipo de integração para pagamento"));
    CNPJ = toNFeWhenGiven(a.CNPJ, Tipo::A, false, 14, 14,
                          QStringLiteral("CNPJ da credenciadora de cartão de crédito e/ou débito"));
    tBand = toNFeWhenGiven(a.tBand, Tipo::N, false, 2, 2,
                           QStringLiteral("Bandeira da operadora de cartão de crédito e/ou débito"));
    // A text over the maximum is cut instead of refused: 130 characters become 128.
    cAut = toNFeWhenGiven(a.cAut, Tipo::C, false, 1, 128,
                          QStringLiteral("Número de autorização da operação com cartões, PIX, boletos e outros "
                                         "pagamentos eletrônicos"));
    CNPJReceb = toNFeWhenGiven(a.CNPJReceb, Tipo::A, false, 14, 14, QStringLiteral("CNPJ do beneficiário do pagamento "));
    idTermPag = toNFeWhenGiven(a.idTermPag, Tipo::C, false, 1, 40, QStringLiteral("Identificador do terminal de pagamento"));
}

XmlElement Card::build(const XmlElement*) const {
    XmlElement e(QStringLiteral("card"));
    XmlGrupo::appendCampos(e, *this, card_impl::campos);
    return e;
}

void Card::parse(const XmlElement& e) {
    XmlGrupo::parseCampos(e, *this, card_impl::campos);
}
