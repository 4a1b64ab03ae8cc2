#include <gtest/gtest.h>

#include <random>

#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/produto/utils/busca_por_palavras.h"

namespace indice_busca_produtos_test {

const QStringList kPalavrasDoCatalogo = {"Água", "Mineral", "Café", "Pão", "de", "Forma", "Açúcar", "Maçã",
                                         "São", "João", "500ml", "1L", "nº", "Óleo", "Soja", "Limão", "a", "x"};

// The rule the index stands in for: every word within the folded description.
std::vector<int> pelaRegra(const QList<std::shared_ptr<ProdutoDto>>& produtos, const QString& texto) {
    std::vector<int> posicoes;
    const QStringList palavras = BuscaPorPalavras::palavras(texto);
    for (int i = 0; i < int(produtos.size()); ++i) {
        const QString descricao = BuscaPorPalavras::normalizado(produtos[i]->descricao);
        if (std::all_of(palavras.cbegin(), palavras.cend(), [&](const QString& p) { return descricao.contains(p); }))
            posicoes.push_back(i);
    }
    return posicoes;
}

class IndiceBuscaProdutosTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::mt19937 aleatorio(20);
        for (int i = 0; i < 3000; ++i) {
            QStringList palavras;
            for (int n = 0; n < 1 + int(aleatorio() % 5); ++n)
                palavras << kPalavrasDoCatalogo[int(aleatorio() % kPalavrasDoCatalogo.size())];
            auto produto = std::make_shared<ProdutoDto>();
            produto->descricao = palavras.join(QLatin1Char(' ')) + QStringLiteral(" %1").arg(i);
            produto->codigosBarras << ProdCodBarrasDto(QString::number(7890000 + i % 2000), QString());
            produtos << produto;
        }
        indice = IndiceBuscaProdutos(produtos);
    }

    QList<std::shared_ptr<ProdutoDto>> produtos;
    IndiceBuscaProdutos indice;
};

// Short words (checked product by product), long ones (one search over the whole text) and
// texts typed on from an earlier one (searched among its products) give what the rule gives.
TEST_F(IndiceBuscaProdutosTest, EveryWayOfSearchingGivesTheRulesProducts) {
    std::mt19937 aleatorio(7);
    QStringList consultas = {"", "a", "agua", "AGUA min", "cafe sao 12", "ao", "acucar maca", "nº 1", "zzz", "o l"};
    for (int i = 0; i < 200; ++i) {
        QStringList palavras;
        for (int n = 0; n < 1 + int(aleatorio() % 3); ++n) {
            const QString palavra = kPalavrasDoCatalogo[int(aleatorio() % kPalavrasDoCatalogo.size())];
            palavras << palavra.mid(int(aleatorio() % palavra.size()), 1 + int(aleatorio() % palavra.size()));
        }
        consultas << palavras.join(QLatin1Char(' '));
    }
    for (const QString& consulta : consultas) {
        SCOPED_TRACE(consulta.toStdString());
        const std::vector<int> esperados = pelaRegra(produtos, consulta);
        EXPECT_EQ(indice.comTodasAsPalavras(BuscaPorPalavras::palavras(consulta)), esperados);
        // Typed on from its first half: the first half's products narrowed.
        const QString inicio = consulta.left(consulta.size() / 2);
        const std::vector<int> anteriores = indice.comTodasAsPalavras(BuscaPorPalavras::palavras(inicio));
        EXPECT_EQ(indice.comTodasAsPalavras(BuscaPorPalavras::palavras(consulta), &anteriores), esperados);
    }
}

TEST_F(IndiceBuscaProdutosTest, ABarcodeFindsEveryProductCarryingIt) {
    EXPECT_EQ(indice.comCodigoBarras("7890005"), (QList<int>{5, 2005}));
    EXPECT_TRUE(indice.comCodigoBarras("123").isEmpty());
    EXPECT_TRUE(IndiceBuscaProdutos().comTodasAsPalavras({"a"}).empty());
}

}  // namespace indice_busca_produtos_test
