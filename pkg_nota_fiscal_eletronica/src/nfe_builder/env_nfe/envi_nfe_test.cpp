/*
 * Tests the access key and the batch of documents that carries it. The key tests cover how it is
 * joined, its check digit, and how a key is taken apart again; the others check the order of a
 * document's children, the schema, and that a stored batch survives reading and writing. Documents
 * come from the shared fixture, so the literal keys depend on its values.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/chave_acesso_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace {

// The key is 35, 2405, the CNPJ, 65, 001, 000000123, 1 and 01234567, which make 43 characters, and
// then the check digit 9.
TEST(ChaveAcessoTest, KeyJoinsThePaddedPartsAndItsCheckDigit) {
    Ide ide(ideArgs());
    const InfNFe inf(ide, documentArgs());
    EXPECT_EQ(inf.chaveAcesso(), QStringLiteral("35240512345678000195650010000001231012345679"));
    EXPECT_EQ(inf.id(), QStringLiteral("NFe35240512345678000195650010000001231012345679"));
    // The caller's identification gets the digit too.
    EXPECT_EQ(ide.cDV, QStringLiteral("9"));
    EXPECT_EQ(inf.build().attribute(QStringLiteral("Id")), inf.id());
}

TEST(ChaveAcessoTest, IssuerPartTakesUpperCaseLettersOrAPaddedCpf) {
    struct Case {
        QByteArray issuer;
        QString expected;
    };
    // Letters become upper case, and the 11 digits of a CPF get three leading zeros to fill the 14
    // places of a CNPJ.
    const Case cases[] = {
        {"<emit><CNPJ>12abc345000195</CNPJ></emit>",
         QStringLiteral("35240512ABC345000195650010000001231012345670")},
        {"<emit><CPF>12345678909</CPF></emit>",
         QStringLiteral("35240500012345678909650010000001231012345671")},
    };
    for (const Case& c : cases) {
        Ide ide(ideArgs());
        InfNFe::Args args = documentArgs();
        args.emitente = Emit();
        args.emitente.parse(XmlElement::fromXml(c.issuer));
        EXPECT_EQ(InfNFe(ide, args).chaveAcesso(), c.expected) << c.issuer.toStdString();
    }
}

// Weights start at 2 on the right, and the digit is 11 minus the remainder, or 0 for remainders 0
// and 1.
TEST(ChaveAcessoTest, CheckDigitFollowsTheRemainderModulo11) {
    struct Case {
        const char* lastTwo;
        int digit; // remainders 0, 1, 2 and 10
    };
    // The 41 zeros add nothing, so the last two digits decide: "06" gives 6 x 2 = 12, remainder 1,
    // digit 0; "05" gives 10, digit 1; "13" gives 3 x 2 + 1 x 3 = 9, digit 2.
    const Case cases[] = {{"00", 0}, {"06", 0}, {"01", 9}, {"05", 1}, {"13", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ChaveAcessoNFe::calculaDigitoVerificador(QString(41, u'0') + QLatin1String(c.lastTwo)),
                  c.digit) << c.lastTwo;
    try {
        ChaveAcessoNFe::calculaDigitoVerificador(QStringLiteral("3524-5"));
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Caractere inválido na chave de acesso: -"));
    }
}

TEST(ChaveAcessoTest, ParsedDocumentKeepsItsDigitUntilANewGroupIsBuiltAroundIt) {
    NFe stored;
    // 4 is deliberately not the computed digit, so a key ending in 4 proves that parsing does not
    // calculate it again.
    stored.parse(XmlElement::fromXml(nfce().build().toXml()
                                         .replace("<cDV>9</cDV>", "<cDV>4</cDV>")));
    ASSERT_TRUE(stored.infNFe);
    EXPECT_TRUE(stored.infNFe->chaveAcesso().endsWith(u'4'));
    Ide ide = stored.infNFe->ide;
    // The new time lies in the same month, so the 2405 in the key stays and the computed digit is
    // 9 again.
    ide.setDhEmi(QDateTime(QDate(2024, 5, 10), QTime(11, 0)));
    EXPECT_TRUE(InfNFe(ide, documentArgs()).chaveAcesso().endsWith(u'9'));
}

TEST(ChaveAcessoTest, ExtractReadsSeriesAndNumberOfA44CharacterKey) {
    const ChaveAcessoNFe chave =
        ChaveAcessoNFe::extract(QStringLiteral("35240512345678000195650010000001231012345679"));
    EXPECT_EQ(chave.serie, QStringLiteral("001"));
    EXPECT_EQ(chave.numero, QStringLiteral("000000123"));
    try {
        // The same key without its check digit, hence 43 characters.
        ChaveAcessoNFe::extract(QStringLiteral("3524051234567800019565001000000123101234567"));
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A chave de acesso deve ter 44 caracteres."));
    }
}

TEST(NFeTest, NfceHasInformationSupplementAndSignatureInThatOrder) {
    const XmlElement e = nfce().build();
    QStringList names;
    for (const XmlElement* child : e.childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"infNFe", "infNFeSupl", "Signature"}));
    EXPECT_EQ(e.namespaceUri(), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    NFe nfe = nfce();
    // Without the supplement the group and the signature remain, which shows that it is optional
    // when building.
    nfe.infNFeSupl.reset();
    EXPECT_EQ(nfe.build().childElements().size(), 2);
}

TEST(NFeTest, CompleteDocumentAndBatchSatisfyTheOfficialSchema) {
    EXPECT_VALID_NFE_SCHEMA(nfce().build().toXml(), QStringLiteral("nfe_v4.00.xsd"));
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("123");
    lote.indSinc = QStringLiteral("1");
    lote.nfe = {nfce()};
    EXPECT_VALID_NFE_SCHEMA(lote.build().toXml(), QStringLiteral("enviNFe_v4.00.xsd"));
}

TEST(EnviNFeTest, StoredBatchIsWrittenAgainByteForByte) {
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("123");
    lote.indSinc = QStringLiteral("0");
    // Two documents, so that reading has to collect each of them and not just the first.
    lote.nfe = {nfce(), nfce()};
    const QByteArray stored = lote.build().toXml();
    EXPECT_TRUE(stored.startsWith("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                  "<idLote>123</idLote><indSinc>0</indSinc>"
                                  "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe"));

    EnviNFe parsed;
    parsed.parse(XmlElement::fromXml(stored));
    ASSERT_EQ(parsed.nfe.size(), 2);
    EXPECT_EQ(parsed.build().toXml().toStdString(), stored.toStdString());
}

// A batch without documents still builds, and no NFe element is written for the empty list.
TEST(EnviNFeTest, EmptyBatchWritesOnlyItsNumberAndMode) {
    EnviNFe lote;
    lote.versao = QStringLiteral("4.00");
    lote.idLote = QStringLiteral("7");
    lote.indSinc = QStringLiteral("1");
    EXPECT_EQ(lote.build().toXml().toStdString(),
              "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>7</idLote>"
              "<indSinc>1</indSinc></enviNFe>");
}

} // namespace
