/*
 * Covers three small groups of the document: the technical responsible, the intermediary and the
 * parties authorised to access the XML. Each test builds a group from plain values and compares
 * the elements written, or expects the exception for a missing or malformed value.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/aut_xml/aut_xml.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_intermed/inf_intermed.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_resp_tec/inf_resp_tec.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

namespace {

// Comparing the full list of names shows that the two CSRT elements are absent altogether and not
// written empty.
TEST(InfRespTecTest, WithoutCsrtHoldsOnlyTheResponsiblesContact) {
    QStringList names;
    const XmlElement element = infRespTecDeTeste().build();
    for (const XmlElement* child : element.childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"CNPJ", "xContato", "email", "fone"}));
}

// The expected digest is computed here from the joined literals, so a changed order of code and
// key or a different encoding would fail. The length of 28 is 20 bytes in Base64, padding
// included.
TEST(InfRespTecTest, CsrtHashIsTheBase64Sha1OfCodeAndKey) {
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const QString chave = QStringLiteral("41240512345678000195650010000001231012345670");
    const QString hash = InfRespTec::calculaHashCSRT(csrt, chave);
    EXPECT_EQ(hash.size(), 28);
    EXPECT_EQ(QByteArray::fromBase64(hash.toLatin1()),
              QCryptographicHash::hash("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"
                                       "41240512345678000195650010000001231012345670",
                                       QCryptographicHash::Sha1));
    const XmlElement e = InfRespTec(responsavelTecnicoDeTeste(), hash, QStringLiteral("01")).build();
    EXPECT_EQ(e.childText(QStringLiteral("idCSRT")), QStringLiteral("01"));
    EXPECT_EQ(e.childText(QStringLiteral("hashCSRT")), hash);
    // hashCSRT has to close the group, after idCSRT.
    EXPECT_EQ(e.childElements().last()->name(), QStringLiteral("hashCSRT"));
}

// "a@b" has 3 characters and the minimum is 6. A value that is present but too short is reported
// as invalid, not as missing.
TEST(InfRespTecTest, IncompleteSettingsAreRefused) {
    InfRespTec::Responsavel broken = responsavelTecnicoDeTeste();
    broken.email = QStringLiteral("a@b");
    EXPECT_THROW(InfRespTec(broken, QString(), QString()), CampoInvalidoException);
}

// The caller passes just the store's identifier; the CNPJ is filled in by the class. A blank
// identifier counts as missing.
TEST(InfIntermedTest, WritesTheMarketplaceCnpjAndTheStoresIdentifier) {
    EXPECT_EQ(InfIntermed(QStringLiteral("loja-123")).build().toXml().toStdString(),
              "<infIntermed><CNPJ>14380200000121</CNPJ><idCadIntTran>loja-123</idCadIntTran></infIntermed>");
    EXPECT_THROW(InfIntermed(QStringLiteral(" ")), CampoObrigatorioException);
}

// With both documents given, the CPF wins and the CNPJ is not written. Punctuation is dropped and
// letters are raised to capitals, so "12.abc.345/0001-95" becomes "12ABC345000195".
TEST(AutXMLTest, WritesTheCpfOrElseTheCnpj) {
    EXPECT_EQ(AutXML({.CPF = QStringLiteral("123.456.789-09"), .CNPJ = QStringLiteral("12345678000195")})
                  .build().toXml().toStdString(),
              "<autXML><CPF>12345678909</CPF></autXML>");
    EXPECT_EQ(AutXML({.CNPJ = QStringLiteral("12.abc.345/0001-95")}).build().toXml().toStdString(),
              "<autXML><CNPJ>12ABC345000195</CNPJ></autXML>");
    try {
        AutXML(AutXML::Args{});
        FAIL();
    } catch (const CampoObrigatorioException& e) {
        // With neither given, the label names both documents, since either one would do.
        EXPECT_EQ(e.campo(), QStringLiteral("CPF/CNPJ autorizado a acessar o XML"));
    }
}

} // namespace
