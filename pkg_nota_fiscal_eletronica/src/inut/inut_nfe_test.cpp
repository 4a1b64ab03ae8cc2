/*
 * Checks the voiding request, SEFAZ's reply and the document that joins them, by comparing built
 * XML with expected text, reading it back and validating it against the NF-e schemas. pedido()
 * gives the valid arguments from which the cases start, and signedRequest() turns them into a
 * request with a version and a test signer.
 */
#include "pkg_nota_fiscal_eletronica/src/inut/proc_inut_nfe.h"

#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"

#include <gtest/gtest.h>

namespace inut_nfe_test {

// The CNPJ is given with punctuation and the numbers without padding, so the identifier test also
// shows that both are normalised.
InfInut::Args pedido() {
    return {.CNPJ = QStringLiteral("12.345.678/0001-95"),
            .ano = QStringLiteral("24"),
            .cUF = QStringLiteral("35"),
            .mod = QStringLiteral("55"),
            .nNFFin = QStringLiteral("12"),
            .nNFIni = QStringLiteral("10"),
            .serie = QStringLiteral("1"),
            .tpAmb = QStringLiteral("2"),
            .xJust = QStringLiteral("Numeracao pulada por falha no sistema")};
}

InutNFe signedRequest() {
    InutNFe inut;
    inut.versao = QStringLiteral("4.00");
    inut.infInut = InfInut(pedido());
    inut.signatureProcessor = TestSigner::instance().helper(QStringLiteral("infInut"));
    return inut;
}

// The elements stand in the order in which the reply's group is written, and xJust is absent, so
// an exact match after reading and building also shows that a missing field is left out.
const QByteArray kReply =
    "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<infInut Id=\"ID352412345678000195550010000000100000000121\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
    "<cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF><ano>24</ano>"
    "<CNPJ>12345678000195</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
    "<dhRecbto>2024-05-10T11:30:00-03:00</dhRecbto><nProt>135240000000009</nProt></infInut></retInutNFe>";

TEST(InutNFeTest, IdentifierJoinsThePaddedPartsAndIsKept) {
    const InfInut inf(pedido());
    const QString id = inf.build().attribute(QStringLiteral("Id"));
    // ID, then cUF 35, ano 24, the 14 digits of the CNPJ, mod 55, serie as 001 and the two numbers
    // padded to nine digits: 2+2+2+14+2+3+9+9 = 43 characters.
    EXPECT_EQ(id, QStringLiteral("ID35241234567800019555001000000010000000012"));
    EXPECT_EQ(id.size(), 43);
    EXPECT_EQ(inf.xServ, QStringLiteral("INUTILIZAR"));

    // Changing a number after construction does not change the identifier: it is kept, not derived
    // again at each build.
    InfInut outro = inf;
    outro.nNFFin = QStringLiteral("99");
    EXPECT_EQ(outro.build().attribute(QStringLiteral("Id")), id);
}

// A null tpAmb still produces its element, empty and ahead of the others, where a null text
// elsewhere may simply be left out.
TEST(InutNFeTest, AbsentEnvironmentIsWrittenEmptyInFirstPlace) {
    InfInut::Args a = pedido();
    a.tpAmb = QString();
    const XmlElement built = InfInut(a).build();
    ASSERT_FALSE(built.childElements().isEmpty());
    EXPECT_EQ(built.childElements().first()->name(), QStringLiteral("tpAmb"));
    EXPECT_EQ(built.childText(QStringLiteral("tpAmb")), QStringLiteral(""));
}

TEST(InutNFeTest, FieldRulesRefuseBadValues) {
    struct Case {
        const char* label;
        void (*change)(InfInut::Args&);
        QString campo;
    };
    const Case cases[] = {
        {"one-digit year", [](InfInut::Args& a) { a.ano = QStringLiteral("4"); },
         QStringLiteral("Ano de inutilização da numeração")},
        {"short justification", [](InfInut::Args& a) { a.xJust = QStringLiteral("falha"); },
         QStringLiteral("Informar a justificativa do pedido de inutilização")},
        {"blank CNPJ", [](InfInut::Args& a) { a.CNPJ = QStringLiteral(" "); }, QStringLiteral("CNPJ do emitente")},
    };
    // Each case spoils one field of a valid request. The constructor itself has to throw, and
    // campo() tells which rule refused; an exception of another type would escape the catch and
    // fail the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        InfInut::Args a = pedido();
        c.change(a);
        try {
            InfInut inf(a);
            ADD_FAILURE();
        } catch (const CampoInvalidoException& e) {
            EXPECT_EQ(e.campo(), c.campo);
        }
    }
}

TEST(InutNFeTest, SignedRequestIsValidVerifiesAndIsSignedAtEveryBuild) {
    const InutNFe inut = signedRequest();
    const QByteArray first = inut.build().toXml();
    EXPECT_VALID_NFE_SCHEMA(first, QStringLiteral("inutNFe_v4.00.xsd"));
    EXPECT_SIGNATURE_VERIFIES(first, QStringLiteral("infInut"), "<nNFFin>12</nNFFin>", "<nNFFin>13</nNFFin>");

    // The first build stored its signature in inut through the mutable field, so this copy starts
    // out holding it. The checks below show that building the copy replaced that value with a new
    // one.
    InutNFe changed = inut;
    changed.infInut->xJust = QStringLiteral("Outra justificativa de inutilizacao");
    const QByteArray second = changed.build().toXml();
    ASSERT_TRUE(changed.Signature);
    EXPECT_TRUE(second.contains(changed.Signature->SignatureValue.toLatin1()));
    EXPECT_FALSE(first.contains(changed.Signature->SignatureValue.toLatin1()));

    // Parsing sets no signer, so this build repeats the signature that was read and the bytes come
    // out the same.
    InutNFe read;
    read.parse(XmlElement::fromXml(second));
    EXPECT_EQ(read.build().toXml(), second);
}

TEST(InutNFeTest, ReplyIsWrittenBackAndJoinedIntoTheProcessedVoiding) {
    RetInutNFe reply;
    // The line break and blank put before cStat are not carried into the model, so the rebuilt
    // reply equals kReply without them.
    reply.parse(XmlElement::fromXml(QByteArray(kReply).replace("<cStat>", "\n <cStat>")));
    ASSERT_TRUE(reply.infInut);
    EXPECT_EQ(reply.infInut->cStat, QStringLiteral("102"));
    EXPECT_EQ(reply.build().toXml(), kReply);

    ProcInutNFe proc;
    // This value must not reach the output: the root is expected with 4.00 all the same.
    proc.versao = QStringLiteral("1.00");
    proc.inutNFe = signedRequest();
    proc.retInutNFe = reply;
    const QByteArray xml = proc.build().toXml();
    EXPECT_TRUE(xml.startsWith("<ProcInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                               "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    EXPECT_VALID_NFE_SCHEMA(xml, QStringLiteral("procInutNFe_v4.00.xsd"));
}

// The exception raised while reading infInut passes through InutNFe::parse, so a request without
// Id is refused as a whole.
TEST(InutNFeTest, RequestWithoutIdCannotBeRead) {
    InutNFe read;
    EXPECT_THROW(read.parse(XmlElement::fromXml("<inutNFe><infInut><tpAmb>2</tpAmb></infInut></inutNFe>")),
                 FormatException);
}

} // namespace inut_nfe_test
