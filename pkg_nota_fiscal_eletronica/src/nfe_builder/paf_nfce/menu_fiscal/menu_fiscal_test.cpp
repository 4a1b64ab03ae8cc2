/*
 * Checks the signed fiscal-menu document by its exact text and, where xmlsec1 is available, by
 * verifying its signature. The helper makes a menu with fixed attributes and the test certificate.
 * The tests cover the time attributes, the base64 text, writing in pieces, an empty text and a
 * signer without a key.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/paf_nfce/menu_fiscal/menu_fiscal.h"

#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"

#include <gtest/gtest.h>

namespace menu_fiscal_test {

// The signer's last argument, false, lets menuFiscal be signed without an Id.
MenuFiscal menu(const QString& texto, const QDateTime& momento) {
    return MenuFiscal(texto, QStringLiteral("II"), momento, QStringLiteral("Banco de dados interno"),
                      QStringLiteral("PAF-NFC-e Local"), QStringLiteral("urn:teste:menu-fiscal"),
                      SignatureHelper(QStringLiteral("menuFiscal"), TestSigner::instance().certificate(), false));
}

TEST(MenuFiscalTest, DateAndTimeAttributes) {
    struct Case {
        QDateTime momento;
        QString data;
        QString hora;
    };
    // 9 January at 07:05:03 needs a leading zero in every part but the year, and 25 December shows
    // that the day comes before the month.
    const Case cases[] = {
        {QDateTime(QDate(2024, 1, 9), QTime(7, 5, 3)), QStringLiteral("09012024"), QStringLiteral("070503")},
        {QDateTime(QDate(2024, 12, 25), QTime(23, 59, 59)), QStringLiteral("25122024"), QStringLiteral("235959")},
    };
    for (const Case& c : cases) {
        const XmlElement arquivo = *menu(QStringLiteral("x"), c.momento).build().firstChild(QStringLiteral("arquivo"));
        EXPECT_EQ(arquivo.attribute(QStringLiteral("data")), c.data);
        EXPECT_EQ(arquivo.attribute(QStringLiteral("hora")), c.hora);
    }
}

TEST(MenuFiscalTest, TextTravelsAsBase64OfItsUtf8AndTheWholeIsSigned) {
    const QString texto = QStringLiteral("REGISTRO ÉÇÃ\nlinha 2\n");
    const XmlElement built = menu(texto, QDateTime(QDate(2024, 1, 9), QTime(7, 5, 3))).build();
    QStringList names;
    for (const XmlElement* child : built.childElements())
        names << child->name();
    EXPECT_EQ(names, QStringList({"arquivo", "Signature"}));
    const XmlElement& arquivo = *built.firstChild(QStringLiteral("arquivo"));
    // The accented letters take two bytes each in UTF-8, so decoding as UTF-8 must give the same
    // text back.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(arquivo.textContent().toLatin1())), texto);
    EXPECT_TRUE(built.toXml().startsWith("<menuFiscal xmlns=\"urn:teste:menu-fiscal\"><arquivo nroArquivo=\"II\" data=\"09012024\" hora=\"070503\" "
                                       "arqBD=\"Banco de dados interno\" arqSist=\"PAF-NFC-e Local\"><![CDATA["))
        << built.toXml().toStdString();
    // A Reference without attributes has no URI and so stands for the whole document.
    EXPECT_TRUE(built.toXml().contains("<Reference><Transforms>"));

    const XmlsecVerification ok = verifyWithXmlsec(built.toXml(), TestSigner::instance().caPath());
    // The skip ends the test here, after the checks that do not need the tool have run.
    if (!ok.available)
        GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(ok.verified) << ok.output.toStdString();
    // The changed attribute lies outside the base64 text, so the failure shows that the signature
    // covers the attributes too.
    QByteArray changed = built.toXml().replace("nroArquivo=\"II\"", "nroArquivo=\"IV\"");
    EXPECT_FALSE(verifyWithXmlsec(changed, TestSigner::instance().caPath()).verified);
}

// A long text comes to the writer in pieces cut anywhere, through a character or a base64
// group of three: the document must be the one the whole text makes.
TEST(MenuFiscalTest, TextWrittenInPiecesMakesTheSameSignedDocument) {
    // One repetition has 27 bytes in UTF-8, so the whole text has 135.
    const QByteArray utf8 = QStringLiteral("P2ÉÇÃ linha\r\nE2 ação\r\n").repeated(5).toUtf8();
    const MenuFiscal m = menu(QString::fromUtf8(utf8), QDateTime(QDate(2024, 1, 9), QTime(7, 5, 3)));
    // build uses a Writer too, with the whole text in a single append, which makes this the
    // reference for the pieces.
    const QByteArray inteiro = m.build().toXml();
    // No size is a multiple of three, so bytes are left waiting between calls. With 4, the first
    // call writes three bytes as four characters and keeps one; the second then has five, writes
    // three and keeps two.
    for (const qsizetype pedaco : {1, 2, 4, 5, 7}) {
        SCOPED_TRACE(pedaco);
        QByteArray escrito;
        MenuFiscal::Writer writer(m, [&escrito](QByteArrayView p) { escrito.append(p); });
        // The last piece may be shorter: with 7, nineteen pieces take 133 bytes and the last has
        // 2.
        for (qsizetype i = 0; i < utf8.size(); i += pedaco)
            writer.append(QByteArrayView(utf8).sliced(i, std::min(pedaco, utf8.size() - i)));
        writer.finish();
        // The signature is compared as well, so the digest must not depend on where the text was
        // cut.
        EXPECT_EQ(escrito, inteiro);
    }
    const XmlsecVerification ok = verifyWithXmlsec(inteiro, TestSigner::instance().caPath());
    if (!ok.available)
        GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(ok.verified) << ok.output.toStdString();
}

// No base64 is written at all, but the writer opens the section at its start and closes it in
// finish, so the empty section must still be there.
TEST(MenuFiscalTest, EmptyTextGivesAnEmptySection) {
    const XmlElement built = menu(QString(), QDateTime(QDate(2024, 1, 9), QTime(7, 5, 3))).build();
    EXPECT_TRUE(built.toXml().contains("<![CDATA[]]></arquivo>")) << built.toXml().toStdString();
}

TEST(MenuFiscalTest, SignerWithoutKeyFails) {
    // A copy, so clearing the key does not touch the certificate that the other tests use.
    Certificate semChave = TestSigner::instance().certificate();
    semChave.privateKeyCertBase64.clear();
    // Making the signer and the menu must succeed without a key; the failure is expected from
    // build, where the signature is made.
    const MenuFiscal m(QStringLiteral("x"), QStringLiteral("III"), QDateTime::currentDateTime(), QString(), QString(),
                       QStringLiteral("urn:teste:menu-fiscal"), SignatureHelper(QStringLiteral("menuFiscal"), semChave, false));
    EXPECT_ANY_THROW(m.build());
}

} // namespace menu_fiscal_test
