#include "app/modules/dorvak/components/dorvak_icon_widget.h"

#include <gtest/gtest.h>

#include "testing/png_bytes.h"

namespace {

QString pngBase64(const QSize& tamanho) {
    return QString::fromLatin1(plainPngBytes(tamanho, Qt::red, QImage::Format_ARGB32).toBase64());
}

// The service's icon where it is one, fitted without cropping; the fallback at the widget's
// own size for anything else.
TEST(DorvakIconWidgetTest, ShowsTheServicesImageOrTheFallbackAtItsSize) {
    QPixmap marca(64, 64);
    marca.fill(Qt::blue);
    const QIcon padrao(marca);
    struct Case {
        const char* nome;
        std::optional<QString> imagem;
        bool mostraImagem;
        QSize desenho;
    };
    const Case cases[] = {
        {"absent", std::nullopt, false, QSize(20, 20)},
        {"empty", QString(), false, QSize(20, 20)},
        {"blanks only", QStringLiteral("   "), false, QSize(20, 20)},
        {"not Base64", QStringLiteral("não*é#base64"), false, QSize(20, 20)},
        {"Base64 of no image", QString::fromLatin1(QByteArray("texto qualquer").toBase64()), false, QSize(20, 20)},
        {"a wide image", QStringLiteral("  ") + pngBase64(QSize(40, 20)) + QStringLiteral(" "), true, QSize(20, 10)},
        {"a small square image", pngBase64(QSize(4, 4)), true, QSize(20, 20)},
    };
    for (const Case& c : cases) {
        const DorvakIconWidget icone(c.imagem, 20, padrao);
        EXPECT_EQ(icone.mostraImagem(), c.mostraImagem) << c.nome;
        EXPECT_EQ(icone.size(), QSize(20, 20)) << c.nome;
        EXPECT_EQ(icone.pixmap().deviceIndependentSize().toSize(), c.desenho) << c.nome;
        const QColor cor = icone.pixmap().toImage().pixelColor(icone.pixmap().width() / 2, icone.pixmap().height() / 2);
        EXPECT_EQ(cor, c.mostraImagem ? QColor(Qt::red) : QColor(Qt::blue)) << c.nome;
    }
}

}  // namespace
