/*
 * Checks the text helpers of the DANFE without drawing a page: masks, money and dates, and the
 * texts of a payment. The mask and payment tests run tables of cases, where a row holds the
 * expected text next to its input or result. Payment rows pass through a real DetPag, so code
 * lookup, number reading and money formatting are tested together.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/forma_pagamento.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/det_pag.h"

namespace {

TEST(DanfeMaskTest, MasksPutEachValueCharacterInThePlaceholdersAndStopWhenTheValueEnds) {
    struct Caso {
        QString resultado;
        QString esperado;
    };
    // The results are computed while the table is built. The CNPJ without its last digit has 13
    // characters, which fits neither length, so it comes back bare; the 15-digit value fills the
    // 11 placeholders and loses its last four digits.
    const QList<Caso> casos{
        {Mask::cnpjOrCpf(QStringLiteral("12.345.678/0001-95")), QStringLiteral("12.345.678/0001-95")},
        {Mask::cnpjOrCpf(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09")},
        {Mask::cnpjOrCpf(QStringLiteral("12.345.678/0001-9")), QStringLiteral("1234567800019")},
        {Mask::cnpj(QStringLiteral("12ABC34501DE35")), QStringLiteral("12.ABC.345/01DE-35")},
        {Mask::cpf(QStringLiteral("123.456.789-09")), QStringLiteral("123.456.789-09")},
        {Mask::cpf(QStringLiteral("123")), QStringLiteral("123")},
        {Mask::cpf(QStringLiteral("1234")), QStringLiteral("123.4")},
        {Mask::format(QStringLiteral("123456789012345"), QStringLiteral("###.###.###-##")), QStringLiteral("123.456.789-01")},
        {Mask::cpf(QString()), QString()},
        {Mask::keepNumber(QStringLiteral("a1-b2 c3")), QStringLiteral("123")},
    };
    for (const Caso& caso : casos) EXPECT_EQ(caso.resultado, caso.esperado);
}

TEST(DanfeFormatTest, MoneyAndDatesAreWrittenAsTheDanfePrintsThem) {
    // The expected text has the non-breaking space U+00A0 after "R$"; an ordinary blank would not
    // compare equal.
    EXPECT_EQ(DanfeFormat::money(1234.5), QStringLiteral("R$\u00A01.234,50"));
    EXPECT_EQ(DanfeFormat::money(0), QStringLiteral("R$\u00A00,00"));
    // Day, month, hour, minute and second all have one digit, so each of them needs its zero
    // padding.
    const QDateTime momento(QDate(2024, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(DanfeFormat::date(momento), QStringLiteral("05/03/2024 09:07:03"));
    EXPECT_EQ(DanfeFormat::date(momento, false), QStringLiteral("05/03/2024"));
    // Comparing doubles exactly works here because the text "7.49" and the literal round to the
    // same value.
    for (const auto& [texto, valor] : {std::pair{QStringLiteral("7.49"), 7.49}, std::pair{QString(), 0.0},
                                       std::pair{QStringLiteral("abc"), 0.0}, std::pair{QStringLiteral(" 3 "), 3.0}})
        EXPECT_EQ(DanfeFormat::numero(texto), valor) << texto.toStdString();
    // A document's date-time is shown in local time; a missing or broken one gives the fallback.
    const QDateTime utc(QDate(2024, 5, 10), QTime(13, 0), Qt::UTC);
    // 10:00 at offset -03:00 is 13:00 UTC; both sides are converted to local time, so the check
    // holds in whatever zone the machine uses.
    EXPECT_EQ(DanfeFormat::dataLocal(QStringLiteral("2024-05-10T10:00:00-03:00"), {}), utc.toLocalTime());
    EXPECT_EQ(DanfeFormat::dataLocal(QString(), momento), momento);
    EXPECT_EQ(DanfeFormat::dataLocal(QStringLiteral("ontem"), momento), momento);
}

TEST(DanfeFormaPagamentoTest, PaymentsReadTheirMeansBrandAndAmount) {
    struct Caso {
        QString tPag;
        std::optional<QString> tBand;
        QString vPag;
        QString descricao;
        QString bandeira;
        QString valor;
    };
    // Brand 77 has a card group but no entry in the table, brand 99 has an entry, and the empty
    // vPag reads as zero. As means of payment, 99 and the empty code both reach the fallback text.
    const QList<Caso> casos{
        {QStringLiteral("01"), std::nullopt, QStringLiteral("10.00"), QStringLiteral("Dinheiro"), QString(), QStringLiteral("R$\u00A010,00")},
        {QStringLiteral("03"), QStringLiteral("06"), QStringLiteral("1500.5"), QStringLiteral("Cartão de Crédito"), QStringLiteral("Elo"),
         QStringLiteral("R$\u00A01.500,50")},
        {QStringLiteral("04"), QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("Cartão de Débito"), QString(), QStringLiteral("R$\u00A01,00")},
        {QStringLiteral("17"), QStringLiteral("99"), QString(), QStringLiteral("PIX - Dinâmico"), QStringLiteral("Outros"), QStringLiteral("R$\u00A00,00")},
        {QStringLiteral("99"), std::nullopt, QStringLiteral("2"), QStringLiteral("Outros"), QString(), QStringLiteral("R$\u00A02,00")},
        {QString(), std::nullopt, QStringLiteral("2"), QStringLiteral("Outros"), QString(), QStringLiteral("R$\u00A02,00")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tPag.toStdString());
        DetPag detPag;
        detPag.tPag = caso.tPag;
        detPag.vPag = caso.vPag;
        // The card group is created just for rows with a brand code, so the nullopt rows take the
        // path without a card.
        if (caso.tBand) {
            detPag.card.emplace();
            detPag.card->tBand = *caso.tBand;
        }
        EXPECT_EQ(FormaPagamento::descricao(detPag), caso.descricao);
        EXPECT_EQ(FormaPagamento::bandeira(detPag), caso.bandeira);
        // QString treats null and empty as equal, so the comparison above would accept an empty
        // text; this one insists on null, the sign that there is no brand to print.
        EXPECT_EQ(FormaPagamento::bandeira(detPag).isNull(), caso.bandeira.isNull());
        EXPECT_EQ(FormaPagamento::valor(detPag), caso.valor);
    }
}

}  // namespace
