/*
 * Looks up the printed texts of a payment from its codes and formats its amount. The means and the
 * brand each have a constant table keyed by the two-digit code as text, while the amount goes
 * through DanfeFormat. They differ on unknown codes: the means falls back to a word, the brand to
 * null, which tells the caller to leave the line out.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/forma_pagamento.h"

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/det_pag.h"

#include <QHash>

namespace FormaPagamento {

QString descricao(const DetPag& detPag) {
    // Built on the first call and shared afterwards; C++ makes that first initialisation
    // thread-safe. Keys are compared as text, so the leading zero counts: "1" does not find "01".
    static const QHash<QString, QString> descricoes{
        {QStringLiteral("01"), QStringLiteral("Dinheiro")},
        {QStringLiteral("02"), QStringLiteral("Cheque")},
        {QStringLiteral("03"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("04"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("05"), QStringLiteral("Cartão da Loja (Priv. Label)")},
        {QStringLiteral("10"), QStringLiteral("Vale Alimentação")},
        {QStringLiteral("11"), QStringLiteral("Vale Refeição")},
        {QStringLiteral("12"), QStringLiteral("Vale Presente")},
        {QStringLiteral("13"), QStringLiteral("Vale Combustível")},
        {QStringLiteral("15"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("17"), QStringLiteral("PIX - Dinâmico")},
        {QStringLiteral("20"), QStringLiteral("PIX - Estático")},
        {QStringLiteral("90"), QStringLiteral("Sem Pagamento")},
        {QStringLiteral("91"), QStringLiteral("Pagamento Posterior")},
    };
    // Code 99 has no entry of its own and gets its text here, just like an empty tPag.
    return descricoes.value(detPag.tPag, QStringLiteral("Outros"));
}

QString bandeira(const DetPag& detPag) {
    // 99 needs an entry here, since the lookup below has no default text: 99 gives "Outros" while
    // 77 gives null.
    static const QHash<QString, QString> bandeiras{
        {QStringLiteral("01"), QStringLiteral("Visa")},        {QStringLiteral("02"), QStringLiteral("Mastercard")},
        {QStringLiteral("03"), QStringLiteral("American Express")},
        {QStringLiteral("04"), QStringLiteral("Sorocred")},    {QStringLiteral("05"), QStringLiteral("Diners Club")},
        {QStringLiteral("06"), QStringLiteral("Elo")},         {QStringLiteral("07"), QStringLiteral("Hipercard")},
        {QStringLiteral("08"), QStringLiteral("Aura")},        {QStringLiteral("09"), QStringLiteral("Cabal")},
        {QStringLiteral("10"), QStringLiteral("Alelo")},       {QStringLiteral("11"), QStringLiteral("Banes Card")},
        {QStringLiteral("12"), QStringLiteral("CalCard")},     {QStringLiteral("13"), QStringLiteral("Credz")},
        {QStringLiteral("14"), QStringLiteral("Discover")},    {QStringLiteral("15"), QStringLiteral("GoodCard")},
        {QStringLiteral("16"), QStringLiteral("GreenCard")},   {QStringLiteral("17"), QStringLiteral("Hiper")},
        {QStringLiteral("18"), QStringLiteral("JcB")},         {QStringLiteral("19"), QStringLiteral("Mais")},
        {QStringLiteral("20"), QStringLiteral("MaxVan")},      {QStringLiteral("21"), QStringLiteral("Policard")},
        {QStringLiteral("22"), QStringLiteral("RedeCompras")}, {QStringLiteral("23"), QStringLiteral("Sodexo")},
        {QStringLiteral("24"), QStringLiteral("ValeCard")},    {QStringLiteral("25"), QStringLiteral("Verocheque")},
        {QStringLiteral("26"), QStringLiteral("VR")},          {QStringLiteral("27"), QStringLiteral("Ticket")},
        {QStringLiteral("99"), QStringLiteral("Outros")},
    };
    // Tested before the lookup because card is optional, and reading tBand from an absent one
    // would be undefined behaviour.
    if (!detPag.card) return {};
    return bandeiras.value(detPag.card->tBand);
}

// vPag is text: "1500.5" becomes 1500.5 and then "R$ 1.500,50"; missing or unreadable text passes
// through 0 to "R$ 0,00".
QString valor(const DetPag& detPag) { return DanfeFormat::money(DanfeFormat::numero(detPag.vPag)); }

}  // namespace FormaPagamento
