/*
 * Checks the cleaning and cutting of the texts, the XML shape of observations, the refusal of
 * blank parts and the round trip of a received element.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/inf_adic.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"

#include <gtest/gtest.h>

namespace inf_adic_test {

TEST(InfAdicTest, ComplementaryTextIsCleanedAndCut) {
    // The prefix has 18 characters, so the input is 6018 long and loses its last 1018.
    const QString texto = QStringLiteral("Linha 1\nLinha 2 & ") + QString(6000, u'x');
    const InfAdic adic(texto);
    EXPECT_EQ(adic.infCpl.size(), 5000);
    // The line break and the ampersand each come out as a hyphen.
    EXPECT_TRUE(adic.infCpl.startsWith(QStringLiteral("Linha 1-Linha 2 - xxx")));
    // With a null text and no observations nothing is left to write, so the element is empty but
    // still present.
    EXPECT_EQ(InfAdic(QString()).build().toXml(), QByteArray("<infAdic/>"));
}

TEST(InfAdicTest, TaxpayerObservationsCarryTheirNameAsAttribute) {
    const InfAdic adic(QStringLiteral("Obrigado"),
                       {ObsCont(QStringLiteral("tPix"), QStringLiteral("0")),
                        ObsCont(QStringLiteral("idPix"), QStringLiteral("NSU_123"))});
    // The underscore in "NSU_123" is replaced by a hyphen, so the stored value differs from the
    // one passed in.
    EXPECT_EQ(adic.build().toXml().toStdString(),
              "<infAdic><infCpl>Obrigado</infCpl><obsCont xCampo=\"tPix\"><xTexto>0</xTexto></obsCont>"
              "<obsCont xCampo=\"idPix\"><xTexto>NSU-123</xTexto></obsCont></infAdic>");
    // Both parts exceed their limits, 25 against 20 and 70 against 60, and are cut, not refused.
    const ObsCont longa(QString(25, u'c'), QString(70, u't'));
    EXPECT_EQ(longa.xCampo.size(), 20);
    EXPECT_EQ(longa.xTexto.size(), 60);
}

// Covers a name of blanks only, a null content, and both parts null.
TEST(InfAdicTest, BlankObservationPartIsMissing) {
    struct Case {
        QString campo;
        QString texto;
        QString label;
    };
    const Case cases[] = {
        {QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("Identificação da observação do contribuinte")},
        {QStringLiteral("tPix"), QString(), QStringLiteral("Conteúdo da observação do contribuinte")},
        {QString(), QString(), QStringLiteral("Identificação da observação do contribuinte")},
    };
    for (const Case& c : cases) {
        try {
            ObsCont(c.campo, c.texto);
            ADD_FAILURE() << c.label.toStdString() << ": accepted";
        } catch (const CampoObrigatorioException& e) {
            EXPECT_EQ(e.campo(), c.label);
        }
    }
}

// Includes the tax authority's parts, which the InfAdic constructor does not accept, so only parse
// fills them here.
TEST(InfAdicTest, ReceivedInformationIsWrittenBackInTheLayoutOrder) {
    const QByteArray xml =
        "<infAdic><infAdFisco>Fisco</infAdFisco><infCpl>Texto</infCpl>"
        "<obsCont xCampo=\"a\"><xTexto>1</xTexto></obsCont><obsCont xCampo=\"b\"><xTexto>2</xTexto></obsCont>"
        "<obsFisco xCampo=\"c\"><xTexto>3</xTexto></obsFisco><procRef><nProc>123</nProc><indProc>0</indProc>"
        "</procRef></infAdic>";
    const InfAdic adic = parsed<InfAdic>(xml);
    ASSERT_EQ(adic.obsCont.size(), 2);
    ASSERT_EQ(adic.obsFisco.size(), 1);
    EXPECT_EQ(adic.obsFisco[0].xCampo, QStringLiteral("c"));
    // Compared as std::string so that a failure prints readable XML.
    EXPECT_EQ(adic.build().toXml().toStdString(), xml.toStdString());
}

} // namespace inf_adic_test
