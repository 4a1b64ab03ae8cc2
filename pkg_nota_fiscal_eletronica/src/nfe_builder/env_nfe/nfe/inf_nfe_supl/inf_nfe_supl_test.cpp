/*
 * Builds NFC-e documents with the supplementary group and checks the QR-code content against text
 * put together by hand, for versions 2 and 3, online and offline. Most cases go through
 * signedNfce, which makes a document that signs itself on build, and qrCodeOf, which reads the
 * content from the built element. The recipient cases build the group straight on a small parsed
 * document, since the group takes its parameters from the parent element. The last tests read a
 * written document back and require the same bytes again.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe_supl/inf_nfe_supl.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace inf_nfe_supl_test {

const QString kChave = QStringLiteral("35240512345678000195650010000001231012345679");
const QString kUrl = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
const QString kCsc = QStringLiteral("0123456789ABCDEF");

// A signed NFC-e of the fixture with its QR code of `versao`; `tpEmis` "9" is offline.
NFe signedNfce(const QString& versao, const QString& tpEmis = QStringLiteral("1"),
               std::optional<Dest> dest = std::nullopt, bool withSigner = true) {
    // The emission type must be set before Ide is made, because the access key carries it. A
    // document with "9" therefore has another key than kChave.
    Ide::Args ideArgs_ = ideArgs();
    ideArgs_.tpEmis = tpEmis;
    Ide ide(ideArgs_);
    InfNFe::Args args = documentArgs();
    args.dest = std::move(dest);
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    // The document has a signer in every case. `withSigner` decides just whether the QR-code group
    // gets one as well, so a test can have a signed document whose QR code cannot be signed.
    nfe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    nfe.infNFeSupl = InfNFeSupl({.urlQrCode = kUrl,
                                 .urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"),
                                 .versaoQrCode = versao,
                                 .idCsc = 1,
                                 .csc = kCsc,
                                 .signatureHelper = withSigner ? nfe.signatureHelper : std::nullopt});
    return nfe;
}

QString qrCodeOf(const XmlElement& nfe) {
    // The element must hold an infNFeSupl, since the found child is used without a null check.
    return nfe.firstChild(QStringLiteral("infNFeSupl"))->childText(QStringLiteral("qrCode"));
}

TEST(QrCodeTest, Version2OnlineHashesTheParametersWithTheCscBehindThem) {
    const NFe nfe = signedNfce(QStringLiteral("2"));
    const XmlElement built = nfe.build();
    // Behind the key come the QR-code version 2, environment 2 and CSC number 1, without leading
    // zeros. The hash is a fixed text, so a change in what is hashed or in its order shows here.
    EXPECT_EQ(qrCodeOf(built), kUrl + QStringLiteral("?p=") + kChave +
                                   QStringLiteral("|2|2|1|45721067637829110C4439CBEA153E48EBE1C3D6"));
    // The CSC goes into the hash and must not appear in the document itself.
    EXPECT_FALSE(built.toXml().contains(kCsc.toLatin1()));
    EXPECT_TRUE(built.toXml().contains("<qrCode><![CDATA[https://"));
}

TEST(QrCodeTest, Version2OfflineCarriesDayTotalAndTheHexOfTheBase64Digest) {
    const NFe nfe = signedNfce(QStringLiteral("2"), QStringLiteral("9"));
    const XmlElement built = nfe.build();
    // Read after build, which is what fills Signature, even on a const NFe.
    const QString digest = nfe.Signature->SignedInfo->Reference->DigestValue;
    // A SHA-1 digest has 20 bytes, which base64 writes as 28 characters, padding included.
    ASSERT_EQ(digest.size(), 28);
    // Taken from the document, since offline emission changes the key.
    const QString chave = nfe.infNFe->chaveAcesso();
    const QString parametros = chave + QStringLiteral("|2|2|10|10.00|") +
                               QString::fromLatin1(digest.toLatin1().toHex().toUpper()) + QStringLiteral("|1");
    // The CSC follows the parameters directly, without a separator, and the hash is upper-case
    // hex.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((parametros + kCsc).toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
    EXPECT_EQ(qrCodeOf(built), kUrl + QStringLiteral("?p=") + parametros + u'|' + hash);
    // Split at the bars, part 0 is the address with the key, 1 to 4 are version, environment, day
    // and total, and 5 is the digest. Its hex is made from the 28 base64 characters, not from the
    // 20 bytes, hence 56 digits.
    EXPECT_EQ(qrCodeOf(built).split(u'|').at(5).size(), 56);
}

TEST(QrCodeTest, Version3OnlineEndsWithTheEnvironment) {
    EXPECT_EQ(qrCodeOf(signedNfce(QStringLiteral("3")).build()), kUrl + QStringLiteral("?p=") + kChave +
                                                                     QStringLiteral("|3|2"));
}

TEST(QrCodeTest, Version3OfflineSignsTheParametersWithTheRecipientsIdentification) {
    struct Case {
        const char* label;
        QByteArray dest;
        QString tail; // the type and identification between vNF and the signature
    };
    // A CNPJ goes before a CPF when both are present. Without a recipient both fields stay empty
    // but keep their bar, so the total 10.00 is followed by three bars and then the signature.
    const Case cases[] = {
        {"CPF", "<dest><CPF>12345678909</CPF></dest>", QStringLiteral("2|12345678909")},
        {"CNPJ and CPF", "<dest><CNPJ>11222333000181</CNPJ><CPF>12345678909</CPF></dest>",
         QStringLiteral("1|11222333000181")},
        {"no recipient", "", QStringLiteral("|")},
    };
    const SignatureHelper signer = TestSigner::instance().helper(QStringLiteral("infNFe"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Holds just the elements these parameters come from, and no Signature, as version 3 does
        // not use the digest. At 23:59 with offset -03:00 it is already the 10th in UTC, so the
        // expected "09" also shows that the day is not converted.
        const XmlElement document = XmlElement::fromXml(
            "<NFe><infNFe Id=\"NFe" + kChave.toLatin1() + "\"><ide><dhEmi>2024-05-09T23:59:00-03:00</dhEmi>"
            "<tpEmis>9</tpEmis><tpAmb>2</tpAmb></ide>" + c.dest +
            "<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total></infNFe></NFe>");
        const InfNFeSupl supl({.urlQrCode = kUrl, .versaoQrCode = QStringLiteral("3"), .signatureHelper = signer});
        // The returned element is not needed: build keeps the content in the mutable qrCode, which
        // is compared below.
        supl.build(&document);
        // The day is the one written in the document, not today's.
        const QString semAssinatura = kChave + QStringLiteral("|3|2|09|10.00|") + c.tail;
        // Signing the same text again must give the same signature for this comparison to hold.
        EXPECT_EQ(supl.qrCode, kUrl + QStringLiteral("?p=") + semAssinatura + u'|' + signer.signText(semAssinatura));
    }
}

TEST(QrCodeTest, Version3OfflineWithoutASignerIsNotBuilt) {
    const NFe nfe = signedNfce(QStringLiteral("3"), QStringLiteral("9"), std::nullopt, false);
    // Caught by hand because the message is checked too. An exception of another type leaves the
    // test and fails it.
    try {
        nfe.build();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível assinar o QR Code."));
    }
}

TEST(QrCodeTest, OtherVersionWritesTheKeyPageOnly) {
    // Version "1" is neither of the two known ones, so no qrCode element is written, not even an
    // empty one.
    EXPECT_EQ(signedNfce(QStringLiteral("1")).build().firstChild(QStringLiteral("infNFeSupl"))->toXml(),
              QByteArray("<infNFeSupl><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave>"
                         "</infNFeSupl>"));
}

TEST(QrCodeTest, StoredGroupWritesItsStoredContentWhateverTheCsc) {
    const QByteArray stored = signedNfce(QStringLiteral("2")).build().toXml();
    NFe read;
    read.parse(XmlElement::fromXml(stored));
    ASSERT_TRUE(read.infNFeSupl);
    // The address comes back from the stored content, cut before its query.
    EXPECT_EQ(read.infNFeSupl->urlQrCode, kUrl);
    // With another CSC a new computation would give another hash, so equal bytes prove that the
    // stored content was used.
    read.infNFeSupl->csc = QStringLiteral("OUTRO");
    read.infNFeSupl->versaoQrCode = QStringLiteral("2");
    EXPECT_EQ(read.build().toXml(), stored);
}

// The whole road of an NFC-e: built, signed with the QR code, valid under the schema of the
// package in force, verifiable, and written again byte for byte when read back.
TEST(SignedNfceTest, BatchIsValidVerifiesAndRoundTrips) {
    EnviNFe batch;
    batch.versao = QStringLiteral("4.00");
    batch.idLote = QStringLiteral("1");
    batch.indSinc = QStringLiteral("1");
    batch.nfe = {signedNfce(QStringLiteral("2"))};
    const QByteArray xml = batch.build().toXml();

    // Copied out of the parsed batch, which is a temporary and ends with this statement.
    const XmlElement nfe = *XmlElement::fromXml(xml).firstChild(QStringLiteral("NFe"));
    QStringList names;
    for (const XmlElement* child : nfe.childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"infNFe", "infNFeSupl", "Signature"}));

    EXPECT_VALID_NFE_SCHEMA(xml, QStringLiteral("enviNFe_v4.00.xsd"));

    EnviNFe read;
    read.parse(XmlElement::fromXml(xml));
    // The read batch has no signer, so equal bytes mean that the signature and the QR code were
    // both written from what was read.
    EXPECT_EQ(read.build().toXml(), xml);

    EXPECT_SIGNATURE_VERIFIES(nfe.toXml(), QStringLiteral("infNFe"), "<vNF>10.00</vNF>", "<vNF>10.01</vNF>");
}

} // namespace inf_nfe_supl_test
