/*
 * Checks the distribution query and the decoding of its reply. The reply cases build their input
 * from the inside out: gzip() compresses a document, entry() wraps it in a docZip and reply() puts
 * the entries into a complete answer, which is then parsed into RetDistDFeInt. They cover the
 * kinds of document, the bytes kept, the entries that fail and the limits on inflated size.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/dist_dfe_int.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/ret_dist_dfe_int.h"

#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace dist_dfe_int_test {

// Compresses in a single call, which works because the output buffer is sized for the worst case
// beforehand.
QByteArray gzip(const QByteArray& data) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound must follow deflateInit2, as the bound depends on the settings chosen there.
    // With that much room one Z_FINISH call can complete the stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // The bound is usually larger than the result, so the unused tail is cut off; left in place it
    // would follow the gzip data as zero bytes.
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Applies the encoding that DocZip undoes, gzip first and Base64 over it. The NSU is the same for
// every entry, so cases with several entries tell them apart by position.
QByteArray entry(const QByteArray& schema, const QByteArray& document) {
    return "<docZip NSU=\"000000000000101\" schema=\"" + schema + "\">" + gzip(document).toBase64() + "</docZip>";
}

QByteArray reply(const QByteArray& entries) {
    return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
           "<verAplic>1.4.0</verAplic><cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"
           "<dhResp>2024-05-10T10:00:00-03:00</dhResp><ultNSU>000000000000103</ultNSU><maxNSU>000000000000110</maxNSU>"
           "<loteDistDFeInt>" + entries + "</loteDistDFeInt></retDistDFeInt>";
}

// A summary that can be read, used both for its own fields and as the sound neighbour of entries
// that fail.
const QByteArray kResNFe =
    "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
    "<chNFe>35240511222333000181550010000004561000004561</chNFe><CNPJ>11222333000181</CNPJ>"
    "<xNome>Distribuidora Ltda</xNome><IE>123456789012</IE><dhEmi>2024-05-09T08:00:00-03:00</dhEmi>"
    "<tpNF>1</tpNF><vNF>1500.00</vNF><cSitNFe>1</cSitNFe></resNFe>";

const QByteArray kResEvento =
    "<resEvento versao=\"1.01\"><chNFe>35240511222333000181550010000004561000004561</chNFe>"
    "<tpEvento>110111</tpEvento></resEvento>";

TEST(DistDFeIntTest, QueryNamesOneIdentificationAndIsValid) {
    struct Case {
        const char* label;
        DistDFeInt::Args args;
        QByteArray body;
    };
    // Arguments left out stay null and their elements are not written: the second case has no
    // tpAmb or cUFAutor, the third no cUFAutor. The first gives both identifications and expects
    // the CNPJ alone.
    const Case cases[] = {
        {"CNPJ and CPF",
         {.tpAmb = QStringLiteral("2"), .cUFAutor = QStringLiteral("35"), .CNPJ = QStringLiteral("12345678000195"),
          .CPF = QStringLiteral("12345678909"), .ultNSU = QStringLiteral("000000000000123")},
         "<tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>12345678000195</CNPJ>"},
        {"CPF alone", {.CPF = QStringLiteral("12345678909"), .ultNSU = QStringLiteral("000000000000123")},
         "<CPF>12345678909</CPF>"},
        {"no state code",
         {.tpAmb = QStringLiteral("2"), .CNPJ = QStringLiteral("12345678000195"), .ultNSU = QStringLiteral("000000000000123")},
         "<tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray xml = DistDFeInt(c.args).build().toXml();
        EXPECT_EQ(xml, "<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">" + c.body +
                           "<distNSU><ultNSU>000000000000123</ultNSU></distNSU></distDFeInt>");
    }
    // The layout SEFAZ's distribution validates, where the state code is optional.
    for (const Case* valida : {&cases[0], &cases[2]}) {
        // The CPF case is not validated here; it carries no tpAmb.
        SCOPED_TRACE(valida->label);
        EXPECT_VALID_SCHEMA_OF(kPacoteMensagens, DistDFeInt(valida->args).build().toXml(),
                               QStringLiteral("distDFeInt_v1.01.xsd"));
    }
    // The constructor only stores the arguments, so it is build() that refuses a query without
    // identification.
    EXPECT_THROW(DistDFeInt({.ultNSU = QStringLiteral("0")}).build(), AppException);
}

TEST(DistDFeIntTest, ReplyDecodesEachDocumentByItsSchema) {
    Ide ide(ideArgs());
    NFeProc proc;
    proc.versao = QStringLiteral("4.00");
    proc.NFe = nfce();
    proc.protNFe.versao = QStringLiteral("4.00");
    proc.protNFe.infProt.nProt = QStringLiteral("135240000000123");
    // Three entries are of kinds that keep a model. The fourth is of a known kind that is read but
    // not kept, and the fifth is of an unknown kind, so its content, which is not Base64, is never
    // decoded and causes no failure.
    const RetDistDFeInt read = parsed<RetDistDFeInt>(reply(
        entry("resNFe_v1.01.xsd", kResNFe) + entry("procNFe_v4.00.xsd", proc.build().toXml()) +
        entry("resEvento_v1.01.xsd", kResEvento) + entry("procEventoNFe_v1.00.xsd", "<procEventoNFe/>") +
        "<docZip schema=\"outro_v1.00.xsd\">n%o é base64</docZip>"));
    EXPECT_EQ(read.cStat, QStringLiteral("138"));
    EXPECT_EQ(read.ultNSU, QStringLiteral("000000000000103"));
    EXPECT_EQ(read.maxNSU, QStringLiteral("000000000000110"));
    const QList<DocZip>& docs = read.loteDistDFeInt.docZip;
    ASSERT_EQ(docs.size(), 5);
    ASSERT_TRUE(docs[0].resNfe);
    EXPECT_EQ(docs[0].resNfe->xNome, QStringLiteral("Distribuidora Ltda"));
    EXPECT_EQ(docs[0].resNfe->vNF, QStringLiteral("1500.00"));
    ASSERT_TRUE(docs[1].nfeProc);
    EXPECT_EQ(docs[1].nfeProc->protNFe.infProt.nProt, QStringLiteral("135240000000123"));
    // nfce() is called anew here, so the comparison relies on the fixture giving the same id at
    // each call.
    EXPECT_EQ(docs[1].nfeProc->NFe.infNFe->id(), nfce().infNFe->id());
    ASSERT_TRUE(docs[2].resEvento);
    EXPECT_EQ(docs[2].resEvento->tpEvento, QStringLiteral("110111"));
    for (const int i : {3, 4}) {
        EXPECT_FALSE(docs[i].resNfe || docs[i].nfeProc || docs[i].resEvento) << i;
    }
    EXPECT_EQ(docs[3].schemaSemVersao(), QStringLiteral("procEventoNFe"));
    EXPECT_EQ(docs[4].schema, QStringLiteral("outro_v1.00.xsd"));
}

// The document is kept as its issuer wrote it: declaration, byte-order mark, single quotes,
// blanks between elements and character references all survive, so a signed document
// stored from a reply still verifies.
TEST(DistDFeIntTest, DocumentKeepsTheBytesItInflatedTo) {
    const QByteArray escrito = "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n"
                               "<resNFe xmlns='http://www.portalfiscal.inf.br/nfe' versao='1.01'>\n  "
                               "<chNFe>35240511222333000181550010000004561000004561</chNFe><CNPJ>11222333000181</CNPJ>"
                               "<xNome>Distribuidora &#x41; S&amp;A</xNome><dhEmi>2024-05-09T08:00:00-03:00</dhEmi>"
                               "<tpNF>1</tpNF><vNF>1500.00</vNF></resNFe>\n";
    const RetDistDFeInt read = parsed<RetDistDFeInt>(reply(entry("resNFe_v1.01.xsd", escrito)));
    ASSERT_EQ(read.loteDistDFeInt.docZip.size(), 1);
    const DocZip& doc = read.loteDistDFeInt.docZip.first();
    ASSERT_TRUE(doc.resNfe);
    // The model holds the resolved text, with &#x41; read as A and &amp;amp; as an ampersand,
    // while conteudo below still has the references as written.
    EXPECT_EQ(doc.resNfe->xNome, QStringLiteral("Distribuidora A S&A"));
    EXPECT_EQ(doc.conteudo, escrito);
    // The size is in bytes and includes the three of the byte-order mark.
    EXPECT_EQ(doc.tamanhoDescompactado(), escrito.size());
}

// A document that cannot be decoded is listed with its schema, its NSU and the reason, and
// nothing of its content; the documents beside it are read.
TEST(DistDFeIntTest, AnUndecodableDocumentIsListedWithTheReasonBesideTheOthers) {
    struct Caso {
        QByteArray entrada;
        const char* falha;
    };
    // The cases fail at successive stages: Base64, gzip, then the text and XML, and last the
    // model. The procNFe entry is well-formed and fails only while its model is read, when
    // conteudo is already filled, so it also shows that the bytes are cleared afterwards.
    const Caso casos[] = {
        {"<docZip NSU=\"000000000000101\" schema=\"resNFe_v1.01.xsd\">n%o é base64</docZip>",
         "O conteúdo do documento distribuído não está em base64."},
        {"<docZip NSU=\"000000000000101\" schema=\"resNFe_v1.01.xsd\">" + QByteArray("not gzip").toBase64() + "</docZip>",
         "Não foi possível descompactar o documento."},
        {entry("resNFe_v1.01.xsd", "<resNFe><chNFe>1</resNFe>"), "XML inválido: "},
        {entry("resNFe_v1.01.xsd", "<resNFe>\xff\xfe</resNFe>"), "O documento descompactado não está em UTF-8."},
        // A sequence cut short at the very end is no UTF-8 either, and these bytes are kept.
        {entry("resNFe_v1.01.xsd", "<resNFe><chNFe>1</chNFe></resNFe>\xC3"), "O documento descompactado não está em UTF-8."},
        {entry("procNFe_v4.00.xsd", "<nfeProc versao=\"4.00\"><protNFe/></nfeProc>"), "NFe não informada."},
    };
    for (const Caso& c : casos) {
        // The trace is cut to 200 bytes to keep a failure message short.
        SCOPED_TRACE(c.entrada.left(200).toStdString());
        // A readable entry follows the faulty one each time, so the case also shows that the loop
        // goes on after a failure.
        const QList<DocZip> docs = parsed<RetDistDFeInt>(reply(c.entrada + entry("resNFe_v1.01.xsd", kResNFe))).loteDistDFeInt.docZip;
        ASSERT_EQ(docs.size(), 2);
        // Only the beginning is compared, because the message for malformed XML continues with
        // details.
        EXPECT_TRUE(docs[0].falha.startsWith(QString::fromUtf8(c.falha))) << docs[0].falha.toStdString();
        // The malformed entry contains chNFe, so finding that name in the reason would mean that
        // part of the document had leaked into it.
        EXPECT_FALSE(docs[0].falha.contains(QStringLiteral("chNFe"))) << "never the content";
        EXPECT_FALSE(docs[0].resNfe || docs[0].nfeProc || docs[0].resEvento);
        EXPECT_TRUE(docs[0].conteudo.isEmpty());
        // Schema and NSU are attributes read before the content is decoded, so they survive the
        // failure.
        EXPECT_EQ(docs[0].NSU, QStringLiteral("000000000000101"));
        EXPECT_EQ(docs[0].schemaSemVersao(), c.entrada.contains("procNFe") ? QStringLiteral("procNFe") : QStringLiteral("resNFe"));
        EXPECT_TRUE(docs[1].falha.isEmpty());
        ASSERT_TRUE(docs[1].resNfe);
        EXPECT_EQ(docs[1].conteudo, kResNFe);
    }
    // A reply without loteDistDFeInt gives an empty list, not an error.
    EXPECT_TRUE(parsed<RetDistDFeInt>("<retDistDFeInt><cStat>137</cStat></retDistDFeInt>")
                    .loteDistDFeInt.docZip.isEmpty());
}

TEST(DistDFeIntTest, DocumentThatInflatesPastTheLimitIsNotRead) {
    // Blanks compress a thousandfold: the entry is some 65 KB.
    const QByteArray bomb = "<resNFe>" + QByteArray(GZipUtils::kMaxUnzippedSize, ' ') + "</resNFe>";
    // The blanks alone fill the limit and the two tags add 17 bytes, so the first entry is just
    // over it. Its conteudo ends up empty and nothing is taken from the allowance, which leaves
    // room for the second.
    const QList<DocZip> docs =
        parsed<RetDistDFeInt>(reply(entry("resNFe_v1.01.xsd", bomb) + entry("resNFe_v1.01.xsd", kResNFe))).loteDistDFeInt.docZip;
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].falha, QStringLiteral("O documento descompactado passa de 64 MiB e não foi lido."));
    EXPECT_FALSE(docs[0].resNfe);
    EXPECT_TRUE(docs[0].conteudo.isEmpty());
    EXPECT_TRUE(docs[1].resNfe) << "the allowance is what the documents read took";
}

TEST(DistDFeIntTest, TheDocumentThatTakesTheReplyPastTheLimitIsNotRead) {
    // Each document is under the limit of one; the reply's five together are not, also when
    // their characters take two bytes each.
    for (const QByteArray& caractere : {QByteArray(" "), QByteArray("\xc3\xa3")}) {
        SCOPED_TRACE(caractere.toStdString());
        // With a limit of 64 MiB, or 67108864 bytes, each document has 13421772 + 1024 + 17 =
        // 13422813 bytes. Four of them leave 13417612, so the fifth is 5201 bytes too long.
        // Dividing by the character's size keeps these byte counts for the two-byte character,
        // where a limit counted in characters would let all five through.
        const QByteArray quinto = "<resNFe>" + caractere.repeated((GZipUtils::kMaxUnzippedSize / 5 + 1024) / caractere.size()) +
                                  "</resNFe>";
        QByteArray entradas;
        for (int i = 0; i < 5; ++i) entradas += entry("resNFe_v1.01.xsd", quinto);
        const QList<DocZip> docs = parsed<RetDistDFeInt>(reply(entradas)).loteDistDFeInt.docZip;
        ASSERT_EQ(docs.size(), 5);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(docs[i].falha.isEmpty()) << i;
        // The wording differs from that for one oversized document: this one would fit on its own
        // and fails only against what the earlier ones left.
        EXPECT_EQ(docs[4].falha, QStringLiteral("Os documentos descompactados da resposta passam de 64 MiB e não foram lidos."));
        EXPECT_TRUE(docs[4].conteudo.isEmpty());
    }
    // Both entries carry the same NSU and both are kept; the list is not reduced to one entry per
    // number.
    EXPECT_EQ(parsed<RetDistDFeInt>(reply(entry("resNFe_v1.01.xsd", kResNFe) + entry("resNFe_v1.01.xsd", kResNFe)))
                  .loteDistDFeInt.docZip.size(),
              2);
}

TEST(DistDFeIntTest, SchemaNameWithoutItsVersion) {
    DocZip doc;
    // No schema gives a null name, which differs from an empty one. A name without an underscore,
    // as in the last check, comes back whole.
    EXPECT_TRUE(doc.schemaSemVersao().isNull());
    doc.schema = QStringLiteral("resNFe_v1.01.xsd");
    EXPECT_EQ(doc.schemaSemVersao(), QStringLiteral("resNFe"));
    doc.schema = QStringLiteral("resNFe");
    EXPECT_EQ(doc.schemaSemVersao(), QStringLiteral("resNFe"));
}

} // namespace dist_dfe_int_test
