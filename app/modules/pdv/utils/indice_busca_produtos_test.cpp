#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/produto/utils/busca_por_palavras.h"

namespace indice_busca_produtos_test {

const QStringList kPalavrasDoCatalogo = {"Água", "Mineral", "Café", "Pão", "de", "Forma", "Açúcar", "Maçã",
                                         "São", "João", "500ml", "1L", "nº", "Óleo", "Soja", "Limão", "a", "x"};

// The rule the index stands in for: every word within the folded description.
std::vector<int> pelaRegra(const QList<ProdutoPdv>& produtos, const QString& texto) {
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
            auto produto = std::make_shared<ProdutoPdvDto>();
            produto->descricao = palavras.join(QLatin1Char(' ')) + QStringLiteral(" %1").arg(i);
            produto->codigosBarras << QString::number(7890000 + i % 2000);
            produtos << produto;
        }
        indice = IndiceBuscaProdutos(produtos);
    }

    QList<ProdutoPdv> produtos;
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

// Sorting what was read gives the order of the folded descriptions, equal ones in the order
// read (as a stable sort), also for texts alike over long beginnings, a text that begins
// another, characters beyond Latin-1 and line breaks; the sorted index finds what the rule
// finds in that order and a shared barcode gives its products in that order.
TEST_F(IndiceBuscaProdutosTest, SortingWhatWasReadKeepsTheRulesOrderAndFindings) {
    const QStringList especiais = {"Pão de Forma Tradicional Integral", "Pao de forma tradicional integral",
                                   "Pão de Forma Tradicional Integral 2", "Pão de Forma Tradicional Integral",
                                   "Pão", "PÃO", "", "Łódź Ω", "linha\nquebrada", QStringLiteral("ab") + QChar(0),
                                   "ab", QStringLiteral("ab") + QChar(0) + QChar(1), "Água Mineral Sem Gás 500ml nº 12"};
    std::vector<ProdutoPdvDto> lidos;
    for (const ProdutoPdv& produto : produtos) lidos.push_back(*produto);
    for (int i = 0; i < int(especiais.size()); ++i) {
        ProdutoPdvDto& especial = lidos.emplace_back();
        especial.descricao = especiais[i];
        especial.codigosBarras << "compartilhado";
        if (i == 2) especial.codigosBarras << "compartilhado";  // twice on one product
    }
    for (int i = 0; i < int(lidos.size()); ++i) lidos[size_t(i)].id = QString::number(i);
    std::vector<int> esperados(lidos.size());
    std::iota(esperados.begin(), esperados.end(), 0);
    std::stable_sort(esperados.begin(), esperados.end(), [&](int a, int b) {
        return BuscaPorPalavras::normalizado(lidos[size_t(a)].descricao) <
               BuscaPorPalavras::normalizado(lidos[size_t(b)].descricao);
    });

    const IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(lidos);
    QStringList ids, idsEsperados;
    for (const ProdutoPdv& produto : ordenados.produtos) ids << produto->id;
    for (const int i : esperados) idsEsperados << QString::number(i);
    ASSERT_EQ(ids, idsEsperados);
    for (const QString consulta : {"pao forma", "a", "ao", "integral 2", "lodz", "quebrada", "agua gas 500", "7"}) {
        SCOPED_TRACE(consulta.toStdString());
        EXPECT_EQ(ordenados.indice.comTodasAsPalavras(BuscaPorPalavras::palavras(consulta)),
                  pelaRegra(ordenados.produtos, consulta));
    }
    QList<int> compartilhado;
    for (int posicao = 0; posicao < int(ordenados.produtos.size()); ++posicao)
        if (ordenados.produtos[posicao]->codigosBarras.contains("compartilhado")) compartilhado << posicao;
    EXPECT_EQ(ordenados.indice.comCodigoBarras("compartilhado"), compartilhado);
    EXPECT_EQ(ordenados.indice.comCodigoBarras(produtos[5]->codigosBarras.first()).size(), 2);
}

TEST_F(IndiceBuscaProdutosTest, ABarcodeFindsEveryProductCarryingIt) {
    EXPECT_EQ(indice.comCodigoBarras("7890005"), (QList<int>{5, 2005}));
    EXPECT_TRUE(indice.comCodigoBarras("123").isEmpty());
    EXPECT_TRUE(IndiceBuscaProdutos().comTodasAsPalavras({"a"}).empty());
}

}  // namespace indice_busca_produtos_test
