/*
 * Covers the product and the item around it, from the formatting of single values up to a whole
 * signed document checked against the schema. The fixtures are valid, and each test changes only
 * the fields it is about, so a failure points at those fields. Built values are expected to be
 * normalised, and parsed ones to return unchanged.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/det.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"

#include <functional>
#include <gtest/gtest.h>

namespace det_test {

// The NCM and CFOP carry masks on purpose, so every test using this also passes through their
// removal. The amounts agree: 2.5 times 3.2 is 8.
Prod::Args produto() {
    return {.cProd = QStringLiteral("789"),
            .xProd = QStringLiteral("Café torrado"),
            .NCM = QStringLiteral("0901.21.00"),
            .CFOP = QStringLiteral("5.102"),
            .uCom = QStringLiteral("KG"),
            .qCom = 2.5,
            .vUnCom = 3.2,
            .vProd = 8,
            .uTrib = QStringLiteral("KG"),
            .qTrib = 2.5,
            .vUnTrib = 3.2};
}

// A null NCM still gives an empty element, while other unfilled fields give none. A freight of 0
// is written because zero counts as given. The double nearest to 1.005 lies just below it, so two
// fixed decimals give 1.00.
TEST(ProdTest, WritesTheLayoutOrderWithFixedDecimalsAndOnlyTheAmountsGiven) {
    Prod::Args args = produto();
    args.NCM = QString();
    args.CEST = QStringLiteral("17.001.00");
    args.vFrete = 0;
    args.vOutro = 1.005;
    EXPECT_EQ(Prod(args).build().toXml().toStdString(),
              "<prod><cProd>789</cProd><cEAN>SEM GTIN</cEAN><xProd>Cafe torrado</xProd><NCM/>"
              "<CEST>1700100</CEST><CFOP>5102</CFOP><uCom>KG</uCom><qCom>2.5000</qCom>"
              "<vUnCom>3.20</vUnCom><vProd>8.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>KG</uTrib>"
              "<qTrib>2.5000</qTrib><vUnTrib>3.20</vUnTrib><vFrete>0.00</vFrete><vOutro>1.00</vOutro>"
              "<indTot>1</indTot></prod>");
}

// Unit prices are rounded at ten decimals, then lose trailing zeros down to a minimum of two. So
// 2.4999999999999996 becomes 2.5000000000 and then 2.50, while 1.005 keeps its third decimal,
// which a two-decimal amount would lose.
TEST(ProdTest, UnitValuesKeepTheDecimalsOfThePriceUpToTenSoQuantityTimesPriceMatchesTheLine) {
    struct Case {
        double price;
        const char* written;
    };
    const Case cases[] = {
        {3.2, "3.20"},     {10, "10.00"},           {1.005, "1.005"},          {0.125, "0.125"},
        {1.0 / 3, "0.3333333333"}, {2.4999999999999996, "2.50"}, {12.34567890129, "12.3456789013"},
        {0, "0.00"},
    };
    for (const Case& c : cases) {
        Prod::Args args = produto();
        args.vUnCom = c.price;
        args.vUnTrib = c.price;
        const Prod prod(args);
        EXPECT_EQ(prod.vUnCom.toStdString(), c.written) << c.price;
        EXPECT_EQ(prod.vUnTrib.toStdString(), c.written) << c.price;
    }
    Prod::Args args = produto();
    // The commercial price stays at 3.2 here, so the taxable price must be formatted from its own
    // value.
    args.vUnTrib = 1.005;
    EXPECT_EQ(Prod(args).vUnTrib, QStringLiteral("1.005"));
}

// Punctuation and spaces are removed before the length is applied: " 789.1234-56789 " leaves 12
// digits. Sixteen digits are cut to 14, and four are accepted as they are.
TEST(ProdTest, GtinIsSemGtinWhenBlankElseItsDigitsCutAtFourteen) {
    struct Case {
        QString given;
        QString written;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("SEM GTIN")},
        {QStringLiteral(""), QStringLiteral("SEM GTIN")},
        {QStringLiteral("   "), QStringLiteral("SEM GTIN")},
        {QStringLiteral("7891234567895"), QStringLiteral("7891234567895")},
        {QStringLiteral(" 789.1234-56789 "), QStringLiteral("789123456789")},
        {QStringLiteral("1234"), QStringLiteral("1234")},
        {QStringLiteral("1234567890123456"), QStringLiteral("12345678901234")},
    };
    for (const Case& c : cases) {
        Prod::Args args = produto();
        args.cEAN = c.given;
        args.cEANTrib = c.given;
        const Prod prod(args);
        EXPECT_EQ(prod.cEAN, c.written) << c.given.toStdString();
        EXPECT_EQ(prod.cEANTrib, c.written) << c.given.toStdString();
    }
}

// Null, empty and blank all count as not given for these codes, so they end up null and no element
// is written. Texts over the limit are shortened without an error, here from 130 to 120 and from
// 61 to 60.
TEST(ProdTest, OptionalCodesLeftEmptyAreNotWrittenAndLongTextsAreCut) {
    Prod::Args args = produto();
    args.CEST = QStringLiteral("");
    args.EXTIPI = QStringLiteral(" ");
    args.cBenef = QString();
    args.xProd = QString(130, u'a');
    args.cProd = QString(61, u'9');
    const Prod prod(args);
    EXPECT_TRUE(prod.CEST.isNull());
    EXPECT_TRUE(prod.EXTIPI.isNull());
    EXPECT_EQ(prod.xProd, QString(120, u'a'));
    EXPECT_EQ(prod.cProd, QString(60, u'9'));
    EXPECT_EQ(prod.NCM, QStringLiteral("09012100"));
    EXPECT_EQ(prod.build().firstChild(QStringLiteral("CEST")), nullptr);
}

// Each case breaks a valid product and states which exception must come and with which label.
// Labels are compared whole, so a change of wording in Prod has to be made here too.
TEST(ProdTest, BrokenFieldIsReportedByItsLabelInTheOrderOfTheChecks) {
    struct Case {
        const char* what;
        std::function<void(Prod::Args&)> change;
        // True expects CampoObrigatorioException, false expects CampoInvalidoException.
        bool missing;
        QString label;
    };
    const Case cases[] = {
        {"no code", [](Prod::Args& a) { a.cProd = QStringLiteral(" "); }, true, QStringLiteral("Código do produto")},
        {"blank description", [](Prod::Args& a) { a.xProd = QStringLiteral(""); }, true,
         QStringLiteral("Descrição do prduto")},
        {"one-digit NCM", [](Prod::Args& a) { a.NCM = QStringLiteral("2"); }, false, QStringLiteral("NCM")},
        {"short benefit", [](Prod::Args& a) { a.cBenef = QStringLiteral("SP12345"); }, false,
         QStringLiteral("Código do benefício fiscal na UF aplicado ao item")},
        {"one-digit EX TIPI", [](Prod::Args& a) { a.EXTIPI = QStringLiteral("1"); }, false,
         QStringLiteral("EX TIPI")},
        {"no CFOP", [](Prod::Args& a) { a.CFOP = QString(); }, true, QStringLiteral("CFOP")},
        {"three-digit CFOP", [](Prod::Args& a) { a.CFOP = QStringLiteral("510"); }, false, QStringLiteral("CFOP")},
        {"blank unit", [](Prod::Args& a) { a.uCom = QStringLiteral(" "); }, true, QStringLiteral("UN")},
        {"blank taxable unit", [](Prod::Args& a) { a.uTrib = QStringLiteral(""); }, true,
         QStringLiteral("Unidade tributável")},
        {"six-digit CEST", [](Prod::Args& a) { a.CEST = QStringLiteral("170010"); }, false, QStringLiteral("CEST")},
        // The code is checked first, the CEST last.
        {"no code and no CFOP", [](Prod::Args& a) { a.cProd = QString(); a.CFOP = QString(); }, true,
         QStringLiteral("Código do produto")},
        {"short CFOP and short CEST", [](Prod::Args& a) { a.CFOP = QStringLiteral("1"); a.CEST = QStringLiteral("1"); },
         false, QStringLiteral("CFOP")},
    };
    // Failures inside the loop are recorded without leaving it, so one wrong case does not hide
    // the ones after it.
    for (const Case& c : cases) {
        Prod::Args args = produto();
        c.change(args);
        try {
            Prod{args};
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CampoObrigatorioException& e) {
            EXPECT_TRUE(c.missing) << c.what << ": reported missing";
            EXPECT_EQ(e.campo(), c.label) << c.what;
        } catch (const CampoInvalidoException& e) {
            EXPECT_FALSE(c.missing) << c.what << ": reported invalid";
            EXPECT_EQ(e.campo(), c.label) << c.what;
        }
    }
}

// The spaces in the code and the one-digit NCM stay, although a product built from arguments would
// have them normalised or refused. The xPed element is inserted only into the parsed input and
// must be gone from the output.
TEST(ProdTest, ReceivedProductIsWrittenBackAsReadWithoutUnknownElements) {
    const QByteArray xml =
        "<prod><cProd> A-1 </cProd><cEAN>SEM GTIN</cEAN><xProd>Item</xProd><NCM>1</NCM><CFOP>5102</CFOP>"
        "<uCom>un</uCom><qCom>1.5</qCom><vUnCom>0.3333333333</vUnCom><vProd>0.50</vProd>"
        "<cEANTrib>SEM GTIN</cEANTrib><uTrib>un</uTrib><qTrib>1.5</qTrib><vUnTrib>0.3333333333</vUnTrib>"
        "<vDesc>0.01</vDesc><indTot>0</indTot></prod>";
    const Prod prod = parsed<Prod>(QByteArray(xml).replace("<indTot>", "<xPed>42</xPed><indTot>"));
    EXPECT_EQ(prod.indTot, QStringLiteral("0"));
    EXPECT_EQ(prod.build().toXml().toStdString(), xml.toStdString());
    // An element read as empty must stay distinct from an absent one, so the empty NCM is written
    // again and nothing else appears.
    EXPECT_EQ(parsed<Prod>("<prod><NCM/></prod>").build().toXml(), QByteArray("<prod><NCM/></prod>"));
}

// A return item with every optional group filled, used wherever all five children are needed. Its
// own number, 2, differs from the referenced item's number, 3, so a mix-up of the two would show.
// The tax group is borrowed from the fixture item, and value() throws if that item has none.
Det devolucao(const QString& infAdProd) {
    return Det({.nItem = QStringLiteral("2"),
                .prod = Prod(produto()),
                .imposto = nfceItem().imposto.value(),
                .impostoDevol = ImpostoDevol(100, IpiDevol(0)),
                .dfeReferenciado = DFeReferenciado(QStringLiteral("35240512345678000195550010000001231012345679"),
                                                   QStringLiteral("3")),
                .infAdProd = infAdProd});
}

// Lists direct children only, in document order, so a test can check the layout without comparing
// the contents of the groups.
QStringList childNames(const XmlElement& e) {
    QStringList names;
    for (const XmlElement* child : e.childElements())
        names << child->name();
    return names;
}

// The plain item shows that unfilled groups leave no trace, and the return item shows the full
// order. The free text has to come before DFeReferenciado, as the schema test below also requires.
TEST(DetTest, ItemWritesItsGroupsInTheLayoutOrder) {
    EXPECT_EQ(childNames(nfceItem().build()), QStringList({"prod", "imposto"}));
    const XmlElement item = devolucao(QStringLiteral("Devolução parcial")).build();
    EXPECT_EQ(item.attribute(QStringLiteral("nItem")), QStringLiteral("2"));
    EXPECT_EQ(childNames(item), QStringList({"prod", "imposto", "impostoDevol", "infAdProd", "DFeReferenciado"}));
    EXPECT_EQ(item.childText(QStringLiteral("infAdProd")), QStringLiteral("Devolucao parcial"));
    EXPECT_TRUE(item.toXml().endsWith(
        "<DFeReferenciado><chaveAcesso>35240512345678000195550010000001231012345679</chaveAcesso>"
        "<nItem>3</nItem></DFeReferenciado></det>"));
}

// String comparisons cannot tell whether the layout is accepted, so this validates a complete
// document holding a plain item and a return.
TEST(DetTest, ReturnedItemSatisfiesTheOfficialSchemaInsideADocument) {
    Ide ide(ideArgs());
    InfNFe::Args args = documentArgs();
    args.det = {nfceItem(), devolucao(QStringLiteral("Devolucao"))};
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.Signature.emplace();
    // The signature is made for the id of infNFe, so infNFe must be assigned before this step. The
    // emplace above is needed because parse is called on the contained object.
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    EXPECT_VALID_NFE_SCHEMA(nfe.build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
}

// A blank item number is missing, but one that is too long is cut: 1234 becomes 123. The free text
// is cut in the same way, from 501 characters to 500.
TEST(DetTest, ItemNumberAndReferencedKeyFollowTheirRules) {
    Det::Args args{.nItem = QStringLiteral(" "), .prod = Prod(produto())};
    try {
        Det{args};
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo obrigatório não informado.\nCampo: Número do item"));
    }
    args.nItem = QStringLiteral("1234");
    EXPECT_EQ(Det(args).nItem, QStringLiteral("123"));
    args.infAdProd = QString(501, u'x');
    EXPECT_EQ(Det(args).infAdProd.size(), 500);
    try {
        // This key has 43 digits, one fewer than the key used in devolucao, and must be refused
        // instead of being padded or written short.
        DFeReferenciado(QStringLiteral("3524051234567800019555001000000123101234567"), QString());
        FAIL();
    } catch (const CampoObrigatorioException&) {
        FAIL() << "a short key is invalid, not missing";
    } catch (const CampoInvalidoException& e) {
        EXPECT_EQ(e.campo(), QStringLiteral("Chave de acesso do DF-e referenciado"));
    }
    // With neither key nor item number the constructor does not throw, and the element is written
    // empty.
    EXPECT_EQ(DFeReferenciado(QString(), QString()).build().toXml(), QByteArray("<DFeReferenciado/>"));
}

// The first item lacks its tax group, which must stay unset after parsing and not turn into an
// empty element when written. The second carries all the groups, so a child that parse forgets to
// read would be missing from the comparison.
TEST(DetTest, ReadItemKeepsWhatItHasAndWritesNoMissingGroup) {
    const QByteArray semImposto = "<det nItem=\"7\"><prod><cProd>1</cProd><NCM/></prod>"
                                  "<infAdProd>lote 5</infAdProd></det>";
    const Det item = parsed<Det>(semImposto);
    EXPECT_FALSE(item.imposto);
    EXPECT_EQ(item.build().toXml().toStdString(), semImposto.toStdString());
    const QByteArray completo = devolucao(QStringLiteral("x")).build().toXml();
    EXPECT_EQ(parsed<Det>(completo).build().toXml().toStdString(), completo.toStdString());
}

} // namespace det_test
