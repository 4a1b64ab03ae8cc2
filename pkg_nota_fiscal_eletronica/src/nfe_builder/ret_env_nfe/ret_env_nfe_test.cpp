/*
 * Checks the queries sent to SEFAZ, the replies read from it and the processed documents that are
 * stored. Most checks compare bytes: XML is parsed into a model, built again and compared with the
 * expected text, so element order and dropped parts count as much as values. The processed
 * document and event are built with a test signer, then checked against the schema, for an
 * unchanged round trip and for a signature that verifies. The reply samples are shared by several
 * tests, which copy them before changing a value.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_reci_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_sit_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/nfe_proc.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_cons_sit_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"

#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

namespace ret_env_nfe_test {

// The elements stand in the order of the table in inf_prot.cpp, with no Id and no namespace, so
// InfProt writes back exactly these bytes. A change of order on either side breaks the comparisons
// below.
const QByteArray kInfProt =
    "<infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
    "<chNFe>35240512345678000195650010000001231012345679</chNFe><dhRecbto>2024-05-10T10:00:05-03:00</dhRecbto>"
    "<nProt>135240000000123</nProt><digVal>q1xJ5p0wz0Yt2m8gq0W9pZC0hXg=</digVal><cStat>100</cStat>"
    "<xMotivo>Autorizado o uso da NF-e</xMotivo><cMsg>200</cMsg><xMsg>Mensagem do fisco</xMsg></infProt>";

// Follows the table in inf_evento.cpp in the same way. emailDest is left out, so the round trips
// also show that an absent field does not come back as an empty element.
const QByteArray kRetEvento =
    "<retEvento versao=\"1.00\"><infEvento Id=\"ID135240000000201\"><tpAmb>2</tpAmb><verAplic>SP_EVENTOS</verAplic>"
    "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
    "<chNFe>35240512345678000195650010000001231012345679</chNFe><tpEvento>110111</tpEvento>"
    "<xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento>"
    "<dhRegEvento>2024-05-10T11:30:05-03:00</dhRegEvento><nProt>135240000000201</nProt></infEvento></retEvento>";

// Gives the model's view of a reply: what T does not keep is gone, and the rest is in T's own
// order.
template <typename T>
QByteArray readAndWrite(const QByteArray& xml) {
    return parsed<T>(xml).build().toXml();
}

// The first reply already has the model's form and must come back unchanged; the second differs in
// everything the model evens out.
TEST(SefazAnswerTest, AuthorisationRepliesAreWrittenBackInTheModelsView) {
    struct Case {
        const char* label;
        QByteArray reply;
        QByteArray kept;
    };
    // In the second case kInfProt gets the nfe prefix by text replacement: "<" becomes "<nfe:",
    // which turns "</" into "<nfe:/", and the second replacement mends that to "</nfe:". The
    // opening tag "<nfe:infProt>" is 13 characters long, so mid(13) cuts it off and the tag with
    // an Id takes its place. The expected text has neither that Id nor the extra element, and
    // tpAmb comes before cStat again.
    const Case cases[] = {
        {"receipt for a later query",
         "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat>"
         "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF><dhRecbto>2024-05-10T10:00:05-03:00</dhRecbto>"
         "<infRec><nRec>351000000012345</nRec><tMed>1</tMed></infRec></retEnviNFe>",
         "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat>"
         "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF><dhRecbto>2024-05-10T10:00:05-03:00</dhRecbto>"
         "<infRec><nRec>351000000012345</nRec><tMed>1</tMed></infRec></retEnviNFe>"},
        {"namespace, prefixes, white space, other order and an Id on infProt",
         "<nfe:retEnviNFe xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">\n"
         "  <nfe:cStat>104</nfe:cStat>\n  <nfe:tpAmb>2</nfe:tpAmb>\n"
         "  <nfe:protNFe versao=\"4.00\"><nfe:infProt Id=\"ID135240000000123\">" +
             QByteArray(kInfProt).replace("<", "<nfe:").replace("<nfe:/", "</nfe:").mid(13) +
             "</nfe:protNFe>\n  <nfe:extra>ignorado</nfe:extra>\n</nfe:retEnviNFe>",
         "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat><protNFe versao=\"4.00\">" + kInfProt +
             "</protNFe></retEnviNFe>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray kept = readAndWrite<RetEnviNFe>(c.reply);
        EXPECT_EQ(kept, c.kept);
        // The kept form is stable: reading and writing it once more changes nothing.
        EXPECT_EQ(readAndWrite<RetEnviNFe>(kept), kept);
    }
    // The prefixed reply carries a protocol and no receipt, so just one of the two optional groups
    // has a value.
    const RetEnviNFe autorizada = parsed<RetEnviNFe>(cases[1].reply);
    ASSERT_TRUE(autorizada.protNFe);
    EXPECT_EQ(autorizada.protNFe->infProt.nProt, QStringLiteral("135240000000123"));
    EXPECT_FALSE(autorizada.infRec);
    // RetEnviNFe::parse does not look at the name of the root, so a foreign element is no error;
    // its missing texts read as null.
    EXPECT_TRUE(parsed<RetEnviNFe>("<foreign/>").cStat.isNull());
}

TEST(SefazAnswerTest, RequiredChildrenOfAReplyStopTheReading) {
    // An absent protNFe is fine, as the receipt case shows, but one that is present has to contain
    // infProt. The same holds below for a retEvento inside the list.
    EXPECT_THROW(parsed<RetEnviNFe>("<retEnviNFe><protNFe versao=\"4.00\"/></retEnviNFe>"), FormatException);
    EXPECT_THROW(parsed<RetEnvEvento>("<retEnvEvento><retEvento versao=\"1.00\"/></retEnvEvento>"), FormatException);

    struct Case {
        QByteArray xml;
        QString message;
    };
    // The cases follow the order of the checks in NFeProc::parse: versao, NFe, protNFe. The first
    // lacks both versao and NFe and must report versao. The third has an empty NFe, which is
    // accepted, so the reading gets as far as the protocol.
    const Case cases[] = {
        {"<nfeProc><protNFe/></nfeProc>", QStringLiteral("Versão não informada.")},
        {"<nfeProc versao=\"4.00\"><protNFe/></nfeProc>", QStringLiteral("NFe não informada.")},
        {"<nfeProc versao=\"4.00\"><NFe/></nfeProc>", QStringLiteral("ProtNFe não informada.")},
    };
    for (const Case& c : cases) {
        try {
            // Reaching the next line means nothing was raised; ADD_FAILURE records that with the
            // XML and lets the other cases run.
            parsed<NFeProc>(c.xml);
            ADD_FAILURE() << c.xml.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(SefazAnswerTest, EventAndStateRepliesKeepTheirListsInOrder) {
    // The copies differ only in nSeqEvento (1, 2, 3), which makes the order of the list visible.
    const QByteArray second = QByteArray(kRetEvento).replace("<nSeqEvento>1<", "<nSeqEvento>2<");
    const QByteArray third = QByteArray(kRetEvento).replace("<nSeqEvento>1<", "<nSeqEvento>3<");
    const QByteArray reply = "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                             "<idLote>000000000000001</idLote><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao>"
                             "<cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>" +
                             kRetEvento + second + third + "</retEnvEvento>";
    const RetEnvEvento read = parsed<RetEnvEvento>(reply);
    ASSERT_EQ(read.retEvento.size(), 3);
    // Index 2 holds the third event, so its number must be 3.
    EXPECT_EQ(read.retEvento[2].infEvento->nSeqEvento, QStringLiteral("3"));
    // RetEnvEvento builds without a namespace, so the declaration is the only thing taken out of
    // the reply before comparing.
    EXPECT_EQ(read.build().toXml(), QByteArray(reply).replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", ""));
    EXPECT_EQ(read.retEvento[0].infEvento->id, QStringLiteral("ID135240000000201"));

    // The evento here has no infEvento, which its parse accepts; retEvento would not be read
    // without one.
    const QByteArray proc = "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"/>" + kRetEvento + "</procEventoNFe>";
    // The chNFe directly under the root has no member in RetConsSitNFe and must not disturb the
    // reading of its neighbours.
    const RetConsSitNFe sit = parsed<RetConsSitNFe>(
        "<retConsSitNFe versao=\"4.00\"><cStat>101</cStat><chNFe>35240512345678000195650010000001231012345679</chNFe>"
        "<protNFe versao=\"4.00\">" + kInfProt + "</protNFe>" + proc + QByteArray(proc).replace("<nSeqEvento>1<", "<nSeqEvento>2<") +
        "</retConsSitNFe>");
    EXPECT_EQ(sit.cStat, QStringLiteral("101"));
    ASSERT_EQ(sit.procEventoNFe.size(), 2);
    EXPECT_EQ(sit.procEventoNFe[1].retEvento.infEvento->nSeqEvento, QStringLiteral("2"));
    // A reply without events gives an empty list, not a failure.
    EXPECT_TRUE(parsed<RetConsSitNFe>("<retConsSitNFe/>").procEventoNFe.isEmpty());

    const ProcEventoNFe empty = parsed<ProcEventoNFe>("<procEventoNFe/>");
    EXPECT_EQ(empty.versao, QStringLiteral(""));
    // A null QString compares equal to an empty one, so the check above would pass for both; this
    // one proves that versao was set to an empty text.
    EXPECT_FALSE(empty.versao.isNull());
    EXPECT_FALSE(empty.evento.infEvento);
    EXPECT_FALSE(empty.retEvento.infEvento);
}

TEST(SefazAnswerTest, QueriesAreValidUnderTheSchemas) {
    // Version, service and tpAmb are deliberately unusual here, to show which of them reach the
    // XML.
    const QByteArray sit = ConsSitNFe(QStringLiteral("3.10"), QString(), QStringLiteral("OUTRO"),
                                      QStringLiteral("35240512345678000195650010000001231012345679"))
                               .build()
                               .toXml();
    // "3.10" and "OUTRO" give way to the fixed 4.00 and CONSULTAR, and the null tpAmb writes no
    // element.
    EXPECT_EQ(sit, QByteArray("<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                              "<xServ>CONSULTAR</xServ><chNFe>35240512345678000195650010000001231012345679</chNFe>"
                              "</consSitNFe>"));
    // For the schema check tpAmb is filled in.
    EXPECT_VALID_NFE_SCHEMA(ConsSitNFe(QStringLiteral("4.00"), QStringLiteral("2"), QStringLiteral("CONSULTAR"),
                                       QStringLiteral("35240512345678000195650010000001231012345679"))
                                .build()
                                .toXml(),
                            QStringLiteral("consSitNFe_v4.00.xsd"));
    EXPECT_VALID_NFE_SCHEMA(
        ConsReciNFe(QStringLiteral("4.00"), QStringLiteral("2"), QStringLiteral("351000000012345")).build().toXml(),
        QStringLiteral("consReciNFe_v4.00.xsd"));
}

// The processed document of a signed NFC-e is valid, still verifies, and reads back into the
// same bytes.
TEST(SefazAnswerTest, ProcessedDocumentIsValidAndKeepsItsSignature) {
    Ide ide(ideArgs());
    NFeProc proc;
    proc.versao = QStringLiteral("4.00");
    proc.NFe.infNFe = InfNFe(ide, documentArgs());
    proc.NFe.infNFe->infRespTec = infRespTecDeTeste();
    proc.NFe.infNFeSupl = parsed<InfNFeSupl>(kSupl);
    // The helper has to be in place before build, which writes the signed document.
    proc.NFe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    proc.protNFe = parsed<ProtNFe>("<protNFe versao=\"4.00\">" + kInfProt + "</protNFe>");
    const QByteArray xml = proc.build().toXml();
    // The namespace stands on the root alone; NFe follows without a declaration of its own.
    EXPECT_TRUE(xml.startsWith("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe"));
    // Equal bytes include the signature, so reading and writing a stored document must not alter
    // it.
    EXPECT_EQ(readAndWrite<NFeProc>(xml), xml);
    EXPECT_VALID_NFE_SCHEMA(xml, QStringLiteral("procNFe_v4.00.xsd"));
    // The two texts are a product value inside infNFe and a changed form of it, 10.00 against
    // 11.00.
    EXPECT_SIGNATURE_VERIFIES(xml, QStringLiteral("infNFe"), "<vProd>10.00</vProd>", "<vProd>11.00</vProd>");
}

// The processed cancellation that the export writes: valid, verifiable, read back unchanged.
TEST(SefazAnswerTest, ProcessedEventIsValidAndKeepsItsSignature) {
    const QString chave = QStringLiteral("35240512345678000195650010000001231012345679");
    ProcEventoNFe proc;
    proc.versao = QStringLiteral("1.00");
    // The id is put together from "ID", the tpEvento 110111, the key and the sequence number as
    // two digits: nSeqEvento "1" gives "01". The parts have to agree with the fields beside it.
    proc.evento = Evento(QStringLiteral("1.00"),
                         InfEvento({.CNPJ = QStringLiteral("12345678000195"),
                                    .cOrgao = QStringLiteral("35"),
                                    .chNFe = chave,
                                    .detEvento = DetEvento({.descEvento = QStringLiteral("Cancelamento"),
                                                            .nProt = QStringLiteral("135240000000123"),
                                                            .xJust = QStringLiteral("Cliente desistiu da compra")}),
                                    .dhEvento = QDateTime(QDate(2024, 5, 10), QTime(11, 30)),
                                    .id = QStringLiteral("ID110111") + chave + QStringLiteral("01"),
                                    .nSeqEvento = QStringLiteral("1"),
                                    .tpAmb = QStringLiteral("2"),
                                    .tpEvento = QStringLiteral("110111")}),
                         TestSigner::instance().helper(QStringLiteral("infEvento")));
    // The answer comes from the sample, whose key and event type match the event above.
    proc.retEvento = parsed<RetEvento>(kRetEvento);
    const QByteArray xml = proc.build().toXml();
    EXPECT_TRUE(xml.startsWith("<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                               "<evento versao=\"1.00\"><infEvento"));
    EXPECT_EQ(readAndWrite<ProcEventoNFe>(xml), xml);
    EXPECT_VALID_SCHEMA_OF(kPacoteMensagens, xml, QStringLiteral("procEventoCancNFe_v1.00.xsd"));
    // nSeqEvento with value 1 occurs in the event and in the answer. Adding the following
    // verEvento picks the one in the signed event, since in the answer dhRegEvento follows.
    EXPECT_SIGNATURE_VERIFIES(xml, QStringLiteral("infEvento"), "<nSeqEvento>1</nSeqEvento><verEvento>",
                              "<nSeqEvento>2</nSeqEvento><verEvento>");
}

} // namespace ret_env_nfe_test
