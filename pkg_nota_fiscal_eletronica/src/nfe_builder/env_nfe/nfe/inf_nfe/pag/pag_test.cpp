/*
 * Tests the payment groups from the outside in: the payment list, the single payment, its card and
 * the brand codes, along with the billing group. Groups built from arguments are compared with the
 * exact XML expected or must fail with the right exception and label. Groups that arrive in
 * received documents are parsed and must be written back unchanged.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/cobr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/pag.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace pag_test {

// A card with every field valid, returned by value so that each test can spoil its own copy. The
// first CNPJ is punctuated on purpose, to show that it is written as bare digits.
Card::Args cartao() {
    return {.tpIntegra = QStringLiteral("1"),
            .CNPJ = QStringLiteral("01.027.058/0001-91"),
            .tBand = EnumBandeiraCartaoHelper::tBand(EnumBandeiraCartao::visa),
            .cAut = QStringLiteral("123456"),
            .CNPJReceb = QStringLiteral("12345678000195"),
            .idTermPag = QStringLiteral("PDV-01")};
}

TEST(PagTest, PaymentsAreWrittenInOrderWithTheChangeLast) {
    // The three payments cover a zero amount, which is still written, a payment with a card, and
    // one with a description. The description is given after the amount here but comes before it
    // in the XML.
    const Pag pag({DetPag({.indPag = QStringLiteral("0"), .tPag = QStringLiteral("90"), .vPag = 0}),
                   DetPag({.tPag = QStringLiteral("03"), .vPag = 12.5, .card = Card(cartao())}),
                   DetPag({.tPag = QStringLiteral("99"), .vPag = 1, .xPag = QStringLiteral("Vale-presente")})},
                  3);
    EXPECT_EQ(pag.build().toXml().toStdString(),
              "<pag><detPag><indPag>0</indPag><tPag>90</tPag><vPag>0.00</vPag></detPag>"
              "<detPag><tPag>03</tPag><vPag>12.50</vPag><card><tpIntegra>1</tpIntegra><CNPJ>01027058000191</CNPJ>"
              "<tBand>01</tBand><cAut>123456</cAut><CNPJReceb>12345678000195</CNPJReceb>"
              "<idTermPag>PDV-01</idTermPag></card></detPag>"
              "<detPag><tPag>99</tPag><xPag>Vale-presente</xPag><vPag>1.00</vPag></detPag>"
              "<vTroco>3.00</vTroco></pag>");
    // With no payments and no change, the group shrinks to an empty element.
    EXPECT_EQ(Pag(QList<DetPag>{}).build().toXml(), QByteArray("<pag/>"));
}

// Each case spoils a valid input and states which of the two exceptions is due: missing for a null
// required field, invalid for a value that is present but malformed. A one-digit code is refused,
// not padded.
TEST(PagTest, BrokenFieldIsReportedByItsLabel) {
    struct Case {
        const char* what;
        // The construction is wrapped in a function so that it throws inside the try of the loop,
        // not while the table is being set up.
        std::function<void()> build;
        bool missing;
        QString label;
    };
    const Case cases[] = {
        {"no means", [] { DetPag({.tPag = QString()}); }, true, QStringLiteral("Meio de pagamento")},
        {"one-digit means", [] { DetPag({.tPag = QStringLiteral("1")}); }, false, QStringLiteral("Meio de pagamento")},
        {"one-letter description", [] { DetPag({.tPag = QStringLiteral("99"), .xPag = QStringLiteral("V")}); },
         false, QStringLiteral("Descrição do Meio do Pagamento")},
        {"no integration type", [] { Card::Args a = cartao(); a.tpIntegra = QString(); Card{a}; }, true,
         QStringLiteral("Tipo de integração para pagamento")},
        {"one-digit brand", [] { Card::Args a = cartao(); a.tBand = QStringLiteral("1"); Card{a}; }, false,
         QStringLiteral("Bandeira da operadora de cartão de crédito e/ou débito")},
        {"short beneficiary", [] { Card::Args a = cartao(); a.CNPJReceb = QStringLiteral("123"); Card{a}; }, false,
         QStringLiteral("CNPJ do beneficiário do pagamento ")},
        // The acquirer's CNPJ is checked before the brand.
        {"short acquirer and brand", [] { Card::Args a = cartao(); a.CNPJ = QStringLiteral("1"); a.tBand = QStringLiteral("1"); Card{a}; },
         false, QStringLiteral("CNPJ da credenciadora de cartão de crédito e/ou débito")},
    };
    // Either exception is caught whatever the case expects, so a wrong kind is reported with the
    // name of the case and the loop goes on to the next one.
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CampoObrigatorioException& e) {
            EXPECT_TRUE(c.missing) << c.what << ": reported missing";
            EXPECT_EQ(e.campo(), c.label) << c.what;
        } catch (const CampoInvalidoException& e) {
            EXPECT_FALSE(c.missing) << c.what << ": reported invalid";
            // Labels are compared exactly, including the space that ends the beneficiary's label.
            EXPECT_EQ(e.campo(), c.label) << c.what;
        }
    }
}

// Two children are expected in the first card: the required integration type and the authorisation
// text, cut from 130 to 128 characters.
TEST(PagTest, CardTextsAreCutAndOnlyTheGivenOnesWritten) {
    Card::Args args{.tpIntegra = QStringLiteral("2"), .cAut = QString(130, u'7')};
    const Card card(args);
    EXPECT_EQ(card.cAut, QString(128, u'7'));
    EXPECT_EQ(card.build().childElements().size(), 2);
    // The optional fields are not required: a blank one is left out.
    args.cAut = QStringLiteral(" ");
    // A space and an empty text are both treated as not given, so only the required field remains.
    args.idTermPag = QStringLiteral("");
    EXPECT_EQ(Card(args).build().toXml(), QByteArray("<card><tpIntegra>2</tpIntegra></card>"));
}

// The constructor of DetPag takes no date, so one can only be tested by parsing. A zero change
// that was read is kept too, because it is text and not null.
TEST(PagTest, ReceivedPaymentKeepsItsDateBetweenAmountAndCard) {
    const QByteArray xml =
        "<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>100.00</vPag><dPag>2024-05-10</dPag>"
        "<card><tpIntegra>2</tpIntegra></card></detPag><vTroco>0.00</vTroco></pag>";
    const Pag pag = parsed<Pag>(xml);
    ASSERT_EQ(pag.detPag.size(), 1);
    EXPECT_EQ(pag.detPag[0].dPag, QStringLiteral("2024-05-10"));
    EXPECT_EQ(pag.build().toXml().toStdString(), xml.toStdString());
}

// Three instalments must come back in the order read.
TEST(CobrTest, ReceivedBillingIsWrittenBackAsRead) {
    const QByteArray xml =
        "<cobr><fat><nFat>001</nFat><vOrig>300.00</vOrig><vDesc>0.00</vDesc><vLiq>300.00</vLiq></fat>"
        "<dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>100.00</vDup></dup>"
        "<dup><nDup>002</nDup><dVenc>2024-07-10</dVenc><vDup>100.00</vDup></dup>"
        "<dup><nDup>003</nDup><dVenc>2024-08-10</dVenc><vDup>100.00</vDup></dup></cobr>";
    const Cobr cobr = parsed<Cobr>(xml);
    ASSERT_TRUE(cobr.fat);
    ASSERT_EQ(cobr.dup.size(), 3);
    EXPECT_EQ(cobr.dup[2].dVenc, QStringLiteral("2024-08-10"));
    EXPECT_EQ(cobr.build().toXml().toStdString(), xml.toStdString());
    // Billing without an invoice part stays without one: parsing leaves fat empty and writing adds
    // no element for it.
    const Cobr semFatura = parsed<Cobr>("<cobr><dup><nDup>1</nDup></dup></cobr>");
    EXPECT_FALSE(semFatura.fat);
    EXPECT_EQ(semFatura.build().toXml(), QByteArray("<cobr><dup><nDup>1</nDup></dup></cobr>"));
}

TEST(EnumBandeiraCartaoTest, ValuesAreTheLayoutCodes) {
    using namespace EnumBandeiraCartaoHelper;
    struct Case {
        int value;
        std::optional<EnumBandeiraCartao> bandeira;
        const char* descricao;
        const char* tBand;
    };
    // Includes both ends of the continuous range, the separate code 99, and the numbers just
    // outside: 0 and 28.
    const Case cases[] = {
        {1, EnumBandeiraCartao::visa, "Visa", "01"},
        {3, EnumBandeiraCartao::americanExpress, "American Express", "03"},
        {11, EnumBandeiraCartao::banesCard, "Banes Card", "11"},
        {18, EnumBandeiraCartao::jcB, "JcB", "18"},
        {26, EnumBandeiraCartao::vr, "VR", "26"},
        {27, EnumBandeiraCartao::ticket, "Ticket", "27"},
        {99, EnumBandeiraCartao::outros, "Outros", "99"},
        {28, std::nullopt, "", ""},
        {0, std::nullopt, "", ""},
        {-1, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getByValue(c.value), c.bandeira) << c.value;
        // A number without a brand has no name or code to compare.
        if (!c.bandeira)
            continue;
        EXPECT_EQ(descricao(*c.bandeira), QString::fromUtf8(c.descricao)) << c.value;
        EXPECT_EQ(tBand(*c.bandeira), QLatin1String(c.tBand)) << c.value;
    }
    // No stored value is a valid input and gives no brand.
    EXPECT_EQ(getByValue(std::nullopt), std::nullopt);
    // Every member of 1 to 27 is found, so no brand code is skipped.
    for (int v = 1; v <= 27; ++v)
        EXPECT_TRUE(getByValue(v).has_value() && value(*getByValue(v)) == v) << v;
}

} // namespace pag_test
