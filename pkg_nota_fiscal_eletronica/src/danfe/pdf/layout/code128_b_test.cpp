#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/code128_b.h"
#include "testing/barcode_reader.h"

#include <QImage>
#include <QPainter>

namespace {

// The bars drawn 3 pixels a module with a quiet zone of 20 modules, as a printer would.
QImage desenhoCode128(const QString& texto) {
    const QList<int> larguras = Code128B::larguras(Code128B::simbolos(texto));
    int modulos = 0;
    for (const int w : larguras) modulos += w;
    QImage imagem((modulos + 40) * 3, 60, QImage::Format_Grayscale8);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    int x = 20 * 3;
    for (qsizetype i = 0; i < larguras.size(); ++i) {
        if (i % 2 == 0) pintor.fillRect(x, 10, larguras[i] * 3, 40, Qt::black);
        x += larguras[i] * 3;
    }
    return imagem;
}

TEST(Code128BTest, EverySymbolValueDecodesAsTheTextItEncodes) {
    // Every character of code set B, then texts whose check symbol runs through all 103
    // values, so each bar pattern of the table is read back at least once.
    QList<QString> textos;
    for (char16_t c = 32; c < 127; ++c) textos.append(QString(QChar(c)) + QStringLiteral("0"));
    for (int check = 0; check < 103; ++check) {
        // Two characters a, b check to (104 + a + 2b) mod 103.
        bool achado = false;
        for (int a = 0; a < 95 && !achado; ++a) {
            for (int b = 0; b < 95 && !achado; ++b) {
                if ((104 + a + 2 * b) % 103 != check) continue;
                textos.append(QString(QChar(char16_t(32 + a))) + QChar(char16_t(32 + b)));
                achado = true;
            }
        }
    }
    for (const QString& texto : textos) {
        const QList<CodigoLido> lidos = lerCodigos(desenhoCode128(texto));
        ASSERT_EQ(lidos.size(), 1) << texto.toStdString();
        EXPECT_EQ(lidos[0].formato, QStringLiteral("Code128"));
        EXPECT_EQ(lidos[0].texto, texto);
    }
}

TEST(Code128BTest, AnAccessKeyStaysInCodeSetBAndAnOutsideCharacterGivesNothing) {
    const QString chave = QStringLiteral("35240512345678000195650010000001231012345679");
    const QList<int> simbolos = Code128B::simbolos(chave);
    ASSERT_EQ(simbolos.size(), 44 + 3);
    EXPECT_EQ(simbolos.first(), 104);
    EXPECT_EQ(simbolos.last(), 106);
    // No symbol between start and check switches to code set A or C (99, 101) or shifts (98).
    for (qsizetype i = 1; i < simbolos.size() - 2; ++i) EXPECT_LT(simbolos[i], 95);
    EXPECT_EQ(lerCodigos(desenhoCode128(chave)).value(0).texto, chave);
    EXPECT_TRUE(Code128B::simbolos(QStringLiteral("ção")).isEmpty());
}

}  // namespace
