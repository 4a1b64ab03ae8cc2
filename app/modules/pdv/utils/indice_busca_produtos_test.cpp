#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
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

// The products read sorted as a stable sort of their folded descriptions sorts them (equal ones
// in the order read), and every barcode giving exactly the products that carry it, in that order.
IndiceBuscaProdutos::Ordenados conferirOrdenacao(std::vector<ProdutoPdvDto> lidos) {
    for (int i = 0; i < int(lidos.size()); ++i) lidos[size_t(i)].id = QString::number(i);
    QStringList dobradas;
    for (const ProdutoPdvDto& produto : lidos) dobradas << BuscaPorPalavras::normalizado(produto.descricao);
    std::vector<int> esperados(lidos.size());
    std::iota(esperados.begin(), esperados.end(), 0);
    std::stable_sort(esperados.begin(), esperados.end(), [&](int a, int b) { return dobradas[a] < dobradas[b]; });
    IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(lidos);
    QStringList ids, idsEsperados;
    for (const ProdutoPdv& produto : ordenados.produtos) ids << produto->id;
    for (const int i : esperados) idsEsperados << QString::number(i);
    EXPECT_EQ(ids, idsEsperados);
    QHash<QString, QList<int>> portadores;
    for (int posicao = 0; posicao < int(ordenados.produtos.size()); ++posicao)
        for (const QString& codigo : QSet<QString>(ordenados.produtos[posicao]->codigosBarras.cbegin(),
                                                   ordenados.produtos[posicao]->codigosBarras.cend()))
            portadores[codigo] << posicao;
    for (auto it = portadores.cbegin(); it != portadores.cend(); ++it)
        EXPECT_EQ(ordenados.indice.comCodigoBarras(it.key()), it.value()) << it.key().toStdString();
    return ordenados;
}

const QStringList kDescricoesEspeciais = {"Pão de Forma Tradicional Integral", "Pao de forma tradicional integral",
                                          "Pão de Forma Tradicional Integral 2", "Pão de Forma Tradicional Integral",
                                          "Pão", "PÃO", "", "Łódź Ω", "linha quebrada", "linha\nquebrada",
                                          "Arroz & Feijão", QStringLiteral("ab") + QChar(0),
                                          "ab", QStringLiteral("ab") + QChar(0) + QChar(1),
                                          "Água Mineral Sem Gás 500ml nº 12"};

// Texts alike over long beginnings, a text that begins another, characters beyond Latin-1 and
// line breaks (before a blank, which the index's text puts in their place) sort as the rule
// sorts them; the sorted index finds what the rule finds in that order and a barcode shared by
// several products, one of which carries it twice, gives them.
TEST_F(IndiceBuscaProdutosTest, SortingWhatWasReadKeepsTheRulesOrderAndFindings) {
    std::vector<ProdutoPdvDto> lidos;
    for (const ProdutoPdv& produto : produtos) lidos.push_back(*produto);
    for (int i = 0; i < int(kDescricoesEspeciais.size()); ++i) {
        ProdutoPdvDto& especial = lidos.emplace_back();
        especial.descricao = kDescricoesEspeciais[i];
        especial.codigosBarras << "compartilhado";
        if (i == 2) especial.codigosBarras << "compartilhado";  // twice on one product
    }
    const IndiceBuscaProdutos::Ordenados ordenados = conferirOrdenacao(lidos);
    for (const QString consulta :
         {"pao forma", "a", "ao", "integral 2", "lodz", "quebrada", "linha quebrada", "& feijao", "agua gas 500", "7"}) {
        SCOPED_TRACE(consulta.toStdString());
        EXPECT_EQ(ordenados.indice.comTodasAsPalavras(BuscaPorPalavras::palavras(consulta)),
                  pelaRegra(ordenados.produtos, consulta));
    }
    EXPECT_EQ(ordenados.indice.comCodigoBarras(produtos[5]->codigosBarras.first()).size(), 2);
}

// A catalogue long enough to be sorted in blocks at once and its barcodes mapped beside the sort
// gives the same order and barcodes: equal texts read first, in the middle and last keep the
// order read across the blocks, and barcodes shared by products of different blocks give them all.
// Four blocks merge in two rounds of pairs; three leave one block over in the first round.
TEST(IndiceBuscaProdutosLongoTest, ALongCatalogueSortedInBlocksKeepsTheRulesOrderAndBarcodes) {
    for (const int total : {90000, 65000}) {
        SCOPED_TRACE(total);
        std::mt19937 aleatorio(3);
        std::vector<ProdutoPdvDto> lidos;
        const auto especiais = [&] {
            for (const QString& descricao : kDescricoesEspeciais) {
                ProdutoPdvDto& especial = lidos.emplace_back();
                especial.descricao = descricao;
                especial.codigosBarras << "especial";
            }
        };
        especiais();
        for (int i = 0; i < total; ++i) {
            if (i == total / 2) especiais();
            ProdutoPdvDto& produto = lidos.emplace_back();
            produto.descricao = kPalavrasDoCatalogo[int(aleatorio() % kPalavrasDoCatalogo.size())] + QLatin1Char(' ') +
                                kPalavrasDoCatalogo[int(aleatorio() % kPalavrasDoCatalogo.size())] +
                                QStringLiteral(" %1").arg(aleatorio() % 500);
            produto.codigosBarras << QString::number(7890000 + i) << QString::number(100 + i % 40000);
        }
        especiais();
        conferirOrdenacao(std::move(lidos));
    }
}

// A scanned code finds the products carrying exactly it, in list order, each once, however the
// index was built: not a code it begins or ends, nor one with a zero more or less in front, and
// a code on thousands of products gives them all without repeating the one carrying it twice.
TEST(IndiceBuscaProdutosCodigoTest, ACodeFindsOnlyTheProductsCarryingExactlyIt) {
    const std::vector<std::pair<const char*, QStringList>> especiais = {
        {"Zebra", {"7891000", "07891000"}}, {"Abacate", {"789100"}}, {"Mel", {"", "7891000"}},
        {"Cacau", {"0789100", "7891000"}},  {"Kiwi", {}},            {"Figo", {"7891000", "7891000"}}};
    std::vector<ProdutoPdvDto> lidos;
    for (const auto& [descricao, codigos] : especiais) {
        ProdutoPdvDto& produto = lidos.emplace_back();
        produto.descricao = QString::fromUtf8(descricao);
        produto.codigosBarras = codigos;
    }
    for (int i = 0; i < 6000; ++i) {
        ProdutoPdvDto& granel = lidos.emplace_back();
        granel.descricao = QStringLiteral("Granel %1").arg(5999 - i);
        granel.codigosBarras << QStringLiteral("2000000000000") << QString::number(7000 + i);
        if (i == 10) granel.codigosBarras << QStringLiteral("2000000000000");
    }
    const IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(lidos);
    const IndiceBuscaProdutos sobreALista(ordenados.produtos);
    for (const QString procurado : {"7891000", "07891000", "789100", "0789100", "78910", "78910000", "00789100", "",
                                    "2000000000000", "200000000000", "7000", "12999", "13000"}) {
        SCOPED_TRACE(procurado.toStdString());
        QList<int> esperados;
        for (int posicao = 0; posicao < int(ordenados.produtos.size()); ++posicao)
            if (ordenados.produtos[posicao]->codigosBarras.contains(procurado)) esperados << posicao;
        EXPECT_EQ(ordenados.indice.comCodigoBarras(procurado), esperados);
        EXPECT_EQ(sobreALista.comCodigoBarras(procurado), esperados);
    }
    EXPECT_EQ(ordenados.indice.comCodigoBarras("2000000000000").size(), 6000);
    EXPECT_TRUE(IndiceBuscaProdutos().comCodigoBarras("7891000").isEmpty());
}

// Tens of thousands of products sharing one code, thousands sharing others and each with a code
// of its own find what a scan of every product's codes finds, in list order and each product
// once, however the index was built: the table holds each distinct code once, so neither its
// building nor a lookup walks the products that share a code one by one.
TEST(IndiceBuscaProdutosCodigoTest, CodesSharedByThousandsFindWhatAScanOfEveryProductFinds) {
    std::vector<ProdutoPdvDto> lidos;
    for (int i = 0; i < 40000; ++i) {
        ProdutoPdvDto& produto = lidos.emplace_back();
        produto.descricao = QStringLiteral("Granel %1").arg(i % 977);
        produto.codigosBarras << QStringLiteral("2000000000000");
        if (i % 3 == 0) produto.codigosBarras << QStringLiteral("SEM GTIN");
        if (i % 2 == 0) produto.codigosBarras << QString::number(7890000 + i % 500);
        produto.codigosBarras << QString::number(1000000 + i);
        if (i == 777) produto.codigosBarras << QStringLiteral("2000000000000");
    }
    const IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(lidos);
    const IndiceBuscaProdutos sobreALista(ordenados.produtos);
    QHash<QString, QList<int>> pelaVarredura;
    for (int posicao = 0; posicao < int(ordenados.produtos.size()); ++posicao)
        for (const QString& codigo : ordenados.produtos[posicao]->codigosBarras) {
            QList<int>& portadores = pelaVarredura[codigo];
            if (portadores.isEmpty() || portadores.last() != posicao) portadores << posicao;
        }
    ASSERT_EQ(pelaVarredura.value("2000000000000").size(), 40000);
    ASSERT_EQ(pelaVarredura.value("SEM GTIN").size(), 13334);
    for (const IndiceBuscaProdutos* indice : {&ordenados.indice, &sobreALista}) {
        QStringList diferentes;
        for (auto it = pelaVarredura.cbegin(); it != pelaVarredura.cend(); ++it)
            if (indice->comCodigoBarras(it.key()) != it.value()) diferentes << it.key();
        EXPECT_EQ(diferentes, QStringList());
        for (const QString ausente : {"200000000000", "1040000", "7890500", "SEM", ""})
            EXPECT_TRUE(indice->comCodigoBarras(ausente).isEmpty()) << ausente.toStdString();
    }
}

TEST_F(IndiceBuscaProdutosTest, ABarcodeFindsEveryProductCarryingIt) {
    EXPECT_EQ(indice.comCodigoBarras("7890005"), (QList<int>{5, 2005}));
    EXPECT_TRUE(indice.comCodigoBarras("123").isEmpty());
    EXPECT_TRUE(IndiceBuscaProdutos().comTodasAsPalavras({"a"}).empty());
}

}  // namespace indice_busca_produtos_test

namespace indice_busca_produtos_test {

// A label-scale code finds the first product carrying it in list order, whichever way the index
// was built (sorted from what was read, or over a list already kept), and an index built after a
// product's code changed finds the new code and no longer the old one.
TEST(IndiceBuscaProdutosBalancaTest, AScaleCodeFindsTheFirstProductCarryingItInListOrder) {
    // The last one read is the first listed and shares the first one's code.
    std::vector<ProdutoPdvDto> lidos(6);
    const char* descricoes[] = {"Queijo", "Banana", "Pão francês", "Alcatra", "Banana prata", "Abacaxi"};
    const std::optional<qint64> codigos[] = {100, 7, 7, std::nullopt, 999999, 100};
    for (int i = 0; i < 6; ++i) {
        lidos[size_t(i)].id = QString::number(i);
        lidos[size_t(i)].descricao = QString::fromUtf8(descricoes[i]);
        lidos[size_t(i)].codigoProdutoBalancaEtiquetadora = codigos[i];
    }
    const IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(lidos);
    const QList<ProdutoPdv>& lista = ordenados.produtos;  // Abacaxi, Alcatra, Banana, Banana prata, Pão francês, Queijo
    const IndiceBuscaProdutos sobreALista(lista);
    struct Caso {
        qint64 codigo;
        std::optional<QString> id;
    };
    for (const Caso& caso : {Caso{100, "5"}, Caso{7, "1"}, Caso{999999, "4"}, Caso{3, std::nullopt}, Caso{0, std::nullopt}}) {
        SCOPED_TRACE(caso.codigo);
        for (const IndiceBuscaProdutos* indice : {&ordenados.indice, &sobreALista}) {
            const std::optional<int> posicao = indice->comCodigoBalanca(caso.codigo);
            ASSERT_EQ(posicao.has_value(), caso.id.has_value());
            if (posicao) {
                EXPECT_EQ(lista[*posicao]->id, *caso.id);
            }
        }
    }

    lidos[0].codigoProdutoBalancaEtiquetadora = 101;
    lidos[5].codigoProdutoBalancaEtiquetadora = std::nullopt;
    const IndiceBuscaProdutos::Ordenados relidos = IndiceBuscaProdutos::ordenar(lidos);
    ASSERT_TRUE(relidos.indice.comCodigoBalanca(101));
    EXPECT_EQ(relidos.produtos[*relidos.indice.comCodigoBalanca(101)]->id, "0");
    EXPECT_FALSE(relidos.indice.comCodigoBalanca(100));
}

}  // namespace indice_busca_produtos_test
