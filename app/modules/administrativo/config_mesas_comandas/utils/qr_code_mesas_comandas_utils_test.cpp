/*
 * Checks the QR codes by decoding the PNGs the generator writes, so the text compared is what a
 * scanner would read. The fixture first puts a domain into the environment, because an address
 * cannot be built without one. The cases then cover the framed picture, refused sub-domains, a
 * missing domain, and the choice between a single picture and an archive.
 */
#include "app/modules/administrativo/config_mesas_comandas/utils/qr_code_mesas_comandas_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/shared/utils/endereco_loja_online_utils.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/barcode_reader.h"
#include "testing/scoped_environment_variable.h"
#include "testing/temp_folder.h"

namespace qr_code_mesas_comandas_utils_test {

using namespace QRCodeMesasComandasUtils;

constexpr const char* kDominio = "menu.exemplo.test";

class QRCodeMesasComandasUtilsTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        // Set after the base class has prepared its folder; the WithoutTheDomainSetting case later
        // overrides this value through the same member.
        dominio_.set(kDominio);
    }
    ScopedEnvironmentVariable dominio_{EnderecoLojaOnlineUtils::kDominioMenuDigitalSetting};
};

// No pixel of the 40-pixel frame is anything but white.
bool bordaBranca(const QImage& imagem) {
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            // With a side of 580 and a margin of 40 the far limit is 540: rows and columns 0–39
            // and 540–579 are frame, 40–539 belong to the symbol.
            const bool naBorda = x < kMargem || y < kMargem || x >= kLadoImagem - kMargem || y >= kLadoImagem - kMargem;
            if (naBorda && imagem.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    return true;
}

TEST_F(QRCodeMesasComandasUtilsTest, EachCodeIsAFramedSquareThatReadsAsTheMenuAddressAtLevelL) {
    const QString dominio = QString::fromLatin1(kDominio);
    // The second case expects capitals lowered and the trailing space dropped. In the third, one
    // "a" and 62 "b" make 63 characters, the longest label DNS allows.
    const struct {
        QRCodeContent conteudo;
        QString url;
    } casos[] = {
        {{QStringLiteral("loja"), 12, true}, "https://loja." + dominio + "/#/mesa/12"},
        {{QStringLiteral("Loja-Centro "), 12, false}, "https://loja-centro." + dominio + "/#/comanda/12"},
        {{QStringLiteral("a") + QString(62, QLatin1Char('b')), 999999999, false},
         "https://a" + QString(62, QLatin1Char('b')) + "." + dominio + "/#/comanda/999999999"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(montarUrl(c.conteudo), c.url);
        const QImage png(gerarQRCode(c.conteudo));
        ASSERT_EQ(png.size(), QSize(580, 580)) << c.url.toStdString();
        EXPECT_TRUE(bordaBranca(png));
        // Exactly one code must be found, and its level is read from the symbol itself.
        const QList<CodigoLido> lidos = lerCodigos(png);
        ASSERT_EQ(lidos.size(), 1) << c.url.toStdString();
        EXPECT_EQ(lidos.first().formato, QStringLiteral("QRCode"));
        EXPECT_EQ(lidos.first().texto, c.url);
        EXPECT_EQ(lidos.first().nivelCorrecao, QStringLiteral("L"));
    }
}

TEST_F(QRCodeMesasComandasUtilsTest, ASubDomainThatIsNotOneLabelWritesNothing) {
    const char* invalidos[] = {"", "  ", "loja.outro", "evil.com/", "a@b", "loja#x", "-loja", "loja-", "lojá", "a b"};
    for (const char* sub : invalidos) {
        // Two codes are passed so that a success would take the archive route, whose absence is
        // checked below.
        EXPECT_THROW(gerarArquivo({{QString::fromUtf8(sub), 1, true}, {QString::fromUtf8(sub), 2, true}}), AppException) << sub;
    }
    // One character more than the 63 accepted in the test above.
    EXPECT_THROW(montarUrl({QString(64, QLatin1Char('a')), 1, true}), AppException);
    // A valid code is written just to learn the output folder; the archive must not be there after
    // the refused calls.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(gerarQRCode({QStringLiteral("loja"), 1, true})).dir().filePath("QR Codes.zip")));
}

TEST_F(QRCodeMesasComandasUtilsTest, WithoutTheDomainSettingNoCodeIsDrawn) {
    dominio_.set(QByteArray());
    try {
        gerarArquivo({{QStringLiteral("loja"), 1, true}, {QStringLiteral("loja"), 2, true}});
        FAIL() << "a code was drawn without the digital menu's domain";
    } catch (const DeploymentSettingException& e) {
        EXPECT_EQ(e.logText(), QStringLiteral("Configuração de implantação ausente: OSKEL_MENU_DIGITAL_DOMINIO."));
    }
    // The exception alone would not show that it came before the first picture was written.
    EXPECT_TRUE(QDir(getCustomTemporaryDirectory()).entryList({QStringLiteral("Mesa_*.png")}).isEmpty());
}

TEST_F(QRCodeMesasComandasUtilsTest, OneCodeTravelsAsItsPictureAndSeveralAsOneArchive) {
    const QString um = gerarArquivo({{QStringLiteral("loja"), 1, true}});
    EXPECT_EQ(QFileInfo(um).fileName(), QStringLiteral("Mesa_1.png"));
    const QString zip = gerarArquivo({{QStringLiteral("loja"), 1, true}, {QStringLiteral("loja"), 2, true}});
    EXPECT_EQ(QFileInfo(zip).fileName(), QStringLiteral("QR Codes.zip"));
    QStringList nomes;
    for (const QString& extraido : ZipUtils::extract(zip)) nomes << QFileInfo(extraido).fileName();
    // The exact list also fixes the order of the entries: that of the codes passed in.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Mesa_1.png"), QStringLiteral("Mesa_2.png")}));
    // This archive has the same name as the previous one, so the list below also shows that the
    // Mesa pictures were not carried over.
    const QString comandas = gerarArquivo({{QStringLiteral("loja"), 7, false}, {QStringLiteral("loja"), 8, false}});
    nomes.clear();
    for (const QString& extraido : ZipUtils::extract(comandas)) nomes << QFileInfo(extraido).fileName();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Comanda_7.png"), QStringLiteral("Comanda_8.png")}));
}

}  // namespace qr_code_mesas_comandas_utils_test
