#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/modules/pdv/submodules/venda/repositories/textos_repetidos_da_leitura.h"

namespace {

// Texts of many lengths, each beside those of its length that differ from it in one byte, with
// non-ASCII ones among them, kept through the table's growths: each must come back as its own
// text, shared from the second time on, until the bound leaves the rest to be converted each
// time.
TEST(TextosRepetidosDaLeituraTest, EachTextComesBackAsItselfSharedWhileTheBoundAllows) {
    std::vector<std::string> textos;
    for (std::size_t tamanho = 1; tamanho <= 40; ++tamanho) {
        const std::string base(tamanho, 'a');
        textos.push_back(base);
        for (std::size_t i = 0; i < tamanho; ++i) {
            for (const char* troca : {"b", "\xc3\xa7"}) {
                std::string outro = base;
                outro.replace(i, 1, troca);
                textos.push_back(outro);
            }
        }
    }
    const std::size_t variacoes = textos.size();
    // Then enough of a customer's name for the bound to be reached.
    for (int i = 0; textos.size() < 20000; ++i) textos.push_back("Cliente " + std::to_string(i));

    TextosRepetidosDaLeitura lidos;
    std::vector<QString> primeiros;
    for (const std::string& t : textos) primeiros.push_back(lidos.comum(t));
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const QString esperado = QString::fromUtf8(textos[i]);
        ASSERT_EQ(primeiros[i], esperado) << textos[i];
        const QString outraVez = lidos.comum(std::string(textos[i]));
        EXPECT_EQ(outraVez, esperado) << textos[i];
        EXPECT_EQ(outraVez.isSharedWith(primeiros[i]), i < 16384) << textos[i] << " at " << i;
    }
    ASSERT_LT(variacoes, std::size_t(16384)) << "every variation is among the kept ones";
}

TEST(TextosRepetidosDaLeituraTest, AnEmptyJoinedTextIsEmptyAndNotNull) {
    TextosRepetidosDaLeitura lidos;
    for (int vez = 0; vez < 2; ++vez) {
        const QString vazio = lidos.comum(std::string());
        EXPECT_TRUE(vazio.isEmpty());
        EXPECT_FALSE(vazio.isNull());
    }
    EXPECT_EQ(lidos.comum("a"), QStringLiteral("a"));
}

}  // namespace
