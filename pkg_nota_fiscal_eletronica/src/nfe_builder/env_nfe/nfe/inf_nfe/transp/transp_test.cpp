/*
 * Tests the transport group together with its carrier, volumes and seals. A sample carrier
 * supplies valid arguments, and the tests change single fields to see how texts are cleaned, cut
 * or refused. The last test goes the other way, from received XML to objects and back, where no
 * validation takes place.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/transp.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace transp_test {

// A valid carrier whose CNPJ and IE carry masks and whose city has an accent, so the expected XML
// also proves that the punctuation and the accent are removed. Each call returns a fresh copy that
// a test can change freely.
Transporta::Args empresa() {
    return {.CNPJ = QStringLiteral("12.345.678/0001-95"),
            .xNome = QStringLiteral("Mercado Teste Ltda"),
            .IE = QStringLiteral("123.456.789-012"),
            .xEnder = QStringLiteral("Rua A, 10, Centro"),
            .xMun = QStringLiteral("São Paulo"),
            .UF = QStringLiteral("SP")};
}

TEST(TranspTest, OwnDeliveryWritesTheCarrierAndNoTransportWritesOnlyTheModality) {
    EXPECT_EQ(Transp(QStringLiteral("9")).build().toXml().toStdString(),
              "<transp><modFrete>9</modFrete></transp>");
    EXPECT_EQ(Transp(QStringLiteral("3"), Transporta(empresa())).build().toXml().toStdString(),
              "<transp><modFrete>3</modFrete><transporta><CNPJ>12345678000195</CNPJ>"
              "<xNome>Mercado Teste Ltda</xNome><IE>123456789012</IE><xEnder>Rua A, 10, Centro</xEnder>"
              "<xMun>Sao Paulo</xMun><UF>SP</UF></transporta></transp>");
}

TEST(TranspTest, CarrierTextsAreCutAndAbsentOnesLeftOut) {
    Transporta::Args args = empresa();
    // Sixteen digits once the dots are gone, two more than the limit of 14, so the result ends at
    // the fourteenth.
    args.IE = QStringLiteral("1234.5678.9012.3456");
    args.xEnder = QString(80, u'r');
    // One character over the limit of 60, the smallest length that must be cut.
    args.xNome = QString(61, u'n');
    Transporta carrier(args);
    EXPECT_EQ(carrier.IE, QStringLiteral("12345678901234"));
    EXPECT_EQ(carrier.xEnder, QString(60, u'r'));
    EXPECT_EQ(carrier.xNome, QString(60, u'n'));
    // Replaces the whole set of arguments, so the other fields are null again; no empty elements
    // may appear for them.
    args = Transporta::Args{.CNPJ = QStringLiteral("12345678000195")};
    EXPECT_EQ(Transporta(args).build().toXml(), QByteArray("<transporta><CNPJ>12345678000195</CNPJ></transporta>"));
}

// Each case breaks a valid carrier in one way and expects the exception to carry the label of that
// field, since the label tells the user what to correct. Texts that are too short are refused,
// whereas too long ones are cut.
TEST(TranspTest, BrokenFieldIsReportedByItsLabel) {
    struct Case {
        const char* what;
        std::function<void(Transporta::Args&)> change;
        QString label;
    };
    // The CNPJ here has 13 digits instead of 14. The registration "1." has two characters, the
    // minimum, but only one after its dot is removed, so the case also shows that the mask goes
    // before the length check.
    const Case cases[] = {
        {"short CNPJ", [](Transporta::Args& a) { a.CNPJ = QStringLiteral("1234567800019"); },
         QStringLiteral("CNPJ do transportador")},
        {"one-letter name", [](Transporta::Args& a) { a.xNome = QStringLiteral("A"); },
         QStringLiteral("Razão social ou nome do transportador")},
        {"one-digit registration", [](Transporta::Args& a) { a.IE = QStringLiteral("1."); },
         QStringLiteral("IE do transportador")},
        {"one-letter state", [](Transporta::Args& a) { a.UF = QStringLiteral("S"); },
         QStringLiteral("Sigla da UF do transportador")},
        // The CNPJ is checked first.
        {"short CNPJ and state", [](Transporta::Args& a) { a.CNPJ = QStringLiteral("1"); a.UF = QStringLiteral("S"); },
         QStringLiteral("CNPJ do transportador")},
    };
    for (const Case& c : cases) {
        Transporta::Args args = empresa();
        c.change(args);
        try {
            // The braces matter: with parentheses this statement would declare a new variable
            // named args, built by the default constructor, and nothing would be validated.
            Transporta{args};
            // Reached only if the constructor didn't throw; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CampoInvalidoException& e) {
            EXPECT_EQ(e.campo(), c.label) << c.what;
        }
    }
    try {
        // A blank modality counts as missing, so it raises a different exception from the invalid
        // fields above.
        Transp{QStringLiteral(" ")};
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo obrigatório não informado.\nCampo: Modalidade do frete"));
    }
}

TEST(TranspTest, ReceivedTransportIsWrittenBackWithItsVolumesAndSeals) {
    // The two volumes fill different fields, and only the second has seals, so a mix-up between
    // volumes or a field written out of order changes the text.
    const QByteArray xml =
        "<transp><modFrete>1</modFrete><transporta><CPF>12345678909</CPF><xNome>Jose</xNome></transporta>"
        "<vol><qVol>2</qVol><esp>CAIXA</esp><pesoL>10.500</pesoL></vol>"
        "<vol><qVol>1</qVol><marca>X</marca><nVol>7</nVol><pesoB>3.000</pesoB><lacres><nLacre>A1</nLacre></lacres>"
        "<lacres><nLacre>A2</nLacre></lacres><lacres><nLacre>A3</nLacre></lacres></vol></transp>";
    const Transp transp = parsed<Transp>(xml);
    ASSERT_EQ(transp.vol.size(), 2);
    // Repeated lacres elements must all be collected, not just the first.
    EXPECT_EQ(transp.vol[1].lacres.size(), 3);
    EXPECT_EQ(transp.build().toXml().toStdString(), xml.toStdString());
    // A carrier read with both documents keeps only the CPF, in the first position.
    const Transporta both = parsed<Transporta>(
        "<transporta><CNPJ>12345678000195</CNPJ><CPF>12345678909</CPF><UF>SP</UF></transporta>");
    EXPECT_EQ(both.build().toXml(), QByteArray("<transporta><CPF>12345678909</CPF><UF>SP</UF></transporta>"));
}

} // namespace transp_test
