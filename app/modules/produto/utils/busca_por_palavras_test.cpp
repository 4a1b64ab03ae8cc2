#include <gtest/gtest.h>

#include <random>

#include "app/modules/produto/utils/busca_por_palavras.h"

namespace busca_por_palavras_test {

// Folding onto the end of a text gives what normalizado gives: every character below U+0300
// alone and after another text, and random texts of accented, plain, combining and other
// characters.
TEST(BuscaPorPalavrasTest, AppendingAFoldedTextGivesWhatNormalizadoGives) {
    QStringList textos;
    for (int c = 0; c < 0x300; ++c) textos << QString(QChar(char16_t(c)));
    const QString letras = QStringLiteral("aAçÇãÃéÉíÓôÕüÜñÑßæÆøØ µÿ\u00a0\u0301\u0130\u0152\u1e9e\u03a3Ωz09 -.\n");
    std::mt19937 aleatorio(3);
    for (int i = 0; i < 500; ++i) {
        QString texto;
        for (int n = 0; n < 1 + int(aleatorio() % 30); ++n) texto += letras[int(aleatorio() % letras.size())];
        textos << texto;
    }
    for (const QString& texto : textos) {
        SCOPED_TRACE(texto.toStdString());
        QString dobrado = QStringLiteral("início ");
        BuscaPorPalavras::acrescentarNormalizado(dobrado, texto);
        EXPECT_EQ(dobrado, QStringLiteral("início ") + BuscaPorPalavras::normalizado(texto));
    }
}

}  // namespace busca_por_palavras_test
