#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "testing/build_folders.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readAndWritten(const QByteArray& stored) {
    NFe nfe;
    nfe.parse(XmlElement::fromXml(stored));
    return nfe.build().toXml();
}

// The export and the DANFE write a stored document out of its model again: the bytes must be
// the ones stored, signed and sent.
TEST(NFeTest, StoredDocumentsAreWrittenAgainByteForByte) {
    for (const char* path : {"app/modules/pdv/submodules/venda/services/testdata/documentos/balcao_nfce.xml",
                             "app/modules/pdv/submodules/venda/services/testdata/documentos/entrega_com_desconto_nfe.xml",
                             "app/modules/pdv/submodules/venda/services/testdata/documentos/entrega_no_frete_nfce.xml",
                             "app/modules/pdv/submodules/venda/services/testdata/documentos/situacoes_tributarias_nfce.xml"}) {
        QFile file(BuildFolders::source() + u'/' + QLatin1String(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QByteArray stored = file.readAll();
        EXPECT_EQ(readAndWritten(stored).toStdString(), stored.toStdString()) << path;
    }
}

// Texts that need escaping or are beyond ASCII, and a signature: written again, the document is
// the same and its signature still verifies. (A double quote in a signed text is written as the
// canonical form has it, and again escaped, which the signature does not see.)
TEST(NFeTest, SignedDocumentReadAndWrittenAgainIsTheSameAndStillVerifies) {
    InfNFe::Args args = documentArgs();
    args.det.clear();
    for (const char* name : {"Pão & leite <1 L>", "Café 'especial' moído", "Açúcar\tcristal"}) {
        Det item = nfceItem();
        item.nItem = QString::number(args.det.size() + 1);
        item.prod->xProd = QString::fromUtf8(name);
        args.det.append(item);
    }
    NFe nfe = nfceDe(args);
    nfe.Signature.reset();
    nfe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    const QByteArray signedXml = nfe.build().toXml();

    const QByteArray again = readAndWritten(signedXml);
    EXPECT_EQ(again.toStdString(), signedXml.toStdString());
    const XmlsecVerification verification = TestSigner::instance().verify(again, QStringLiteral("infNFe"));
    if (!verification.available)
        GTEST_SKIP() << "xmlsec1 is not available";
    EXPECT_TRUE(verification.verified) << verification.output.toStdString();
}

} // namespace
