#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/testdata/entrada_manual_gravada.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/app_exception_message.h"

namespace entrada_manual_service_test {

class EntradaManualServiceTest : public EntradaManualGravada<ProdutoDatabaseTest> {
protected:
    EntradaManualService service{entradas, std::make_shared<ProdutoRepositoryLocal>(),
                                 std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), nullptr};
};

// The cost is checked before the quantity; the quantity goes to the product's stock decimals
// and the cost stays as typed; the same product twice is two lines; removing a line removes
// every line of its id and no other.
TEST_F(EntradaManualServiceTest, ALineNeedsACostAndAQuantityAndKeepsTheProductsDecimals) {
    ProdutoDto queijo = novoProduto(QStringLiteral("Queijo"));
    queijo.prodUnidade.numeroCasasDecimais = 3;
    const std::shared_ptr<EntradaStore> entrada = EntradaFactory::newStore(EnumTipoEntrada::manual);
    struct Caso {
        double preco, quantidade;
        const char* falha;
    };
    for (const Caso& caso : std::vector<Caso>{{0, 0, "Preço de custo deve ser maior que zero."},
                                             {-1, 1, "Preço de custo deve ser maior que zero."},
                                             {1, 0, "Quantidade deve ser maior que zero."},
                                             {1, -2, "Quantidade deve ser maior que zero."},
                                             // No number is no amount; one past every bound gives no total.
                                             {std::nan(""), 1, "Preço de custo deve ser maior que zero."},
                                             {1, std::nan(""), "Quantidade deve ser maior que zero."},
                                             {std::numeric_limits<double>::infinity(), 1,
                                              "Valor numérico inválido para arredondamento."},
                                             {1e300, 1e300, "Valor numérico inválido para arredondamento."}}) {
        EXPECT_EQ(appExceptionMessage([&] { service.adicionarItemEntrada(*entrada, queijo, caso.preco, caso.quantidade); }),
                  QString::fromUtf8(caso.falha));
    }
    EXPECT_TRUE(entrada->itens().isEmpty());

    service.adicionarItemEntrada(*entrada, queijo, 10.12345, 1.23456);
    service.adicionarItemEntrada(*entrada, queijo, 3, 2);
    ASSERT_EQ(entrada->itens().size(), 2);
    const EntradaItemStore& primeiro = *entrada->itens()[0];
    EXPECT_DOUBLE_EQ(primeiro.quantidade(), 1.235);
    EXPECT_DOUBLE_EQ(primeiro.precoCusto(), 10.12345);
    EXPECT_EQ(primeiro.idEntrada, entrada->base.id);
    EXPECT_EQ(primeiro.produto()->descricao(), QStringLiteral("Queijo"));
    EXPECT_FALSE(primeiro.produtoNotaFiscal);
    EXPECT_NE(primeiro.base.id, entrada->itens()[1]->base.id);

    const std::shared_ptr<EntradaItemStore> gemeo = entrada->itens()[1];
    entrada->adicionarItem(EntradaFactory::fromDto(gemeo->toDto()));
    service.removerItemEntrada(*entrada, *gemeo);
    ASSERT_EQ(entrada->itens().size(), 1);
    EXPECT_EQ(entrada->itens()[0].get(), &primeiro);
}

// The page's products are read whole and searched by barcode or by every word; one
// registered on the page is found by the next search.
TEST_F(EntradaManualServiceTest, TheProductsOfThePageAreSearchedAndGrow) {
    salvar(novoProduto(QStringLiteral("Feijão carioca"), {QStringLiteral("7891000100103")}));
    salvar(novoProduto(QStringLiteral("Feijão preto")));
    service.carregarProdutos();
    const auto descricoes = [&](const QString& texto) {
        QStringList lista;
        for (const IEntradaManualService::Produto& p : service.getProdutosByText(texto)) lista << p->descricao;
        return lista;
    };
    EXPECT_EQ(descricoes(QString()), QStringList());
    EXPECT_EQ(descricoes(QStringLiteral("feijao")), (QStringList{"Feijão carioca", "Feijão preto"}));
    EXPECT_EQ(descricoes(QStringLiteral("PRETO fei")), QStringList{"Feijão preto"});
    EXPECT_EQ(descricoes(QStringLiteral("7891000100103")), QStringList{"Feijão carioca"});
    EXPECT_EQ(service.produtos().size(), 2);

    service.adicionarNovoProduto(novoProduto(QStringLiteral("Feijão branco")));
    EXPECT_EQ(descricoes(QStringLiteral("branco")), QStringList{"Feijão branco"});
}

// Deleting takes each live adjustment of the entry back by its opposite, for the same product,
// device and entry, with the entry and its lines soft-deleted together; an entry without
// adjustments is only soft-deleted.
TEST_F(EntradaManualServiceTest, DeletingAnEntryWritesTheOppositeOfEachAdjustment) {
    gravarEntrada();
    db()->execute(QStringLiteral("INSERT INTO prod_ajuste_estoque (id_prod_ajuste_estoque, data_hora_criado, data_hora_deletado, "
                                 "id_produto, id_dispositivo, qtd_ajuste, id_entrada) VALUES ('a-morto', "
                                 "'2026-12-01T09:00:00.000', '2026-12-01T09:30:00.000', 'p1', 'd1', 9, 'e1')"));
    ASSERT_DOUBLE_EQ(estoque("p1"), 14);
    const std::optional<EntradaDto> entrada = service.getById(QStringLiteral("e1"));
    ASSERT_TRUE(entrada);
    service.deleteEntrada(*entrada);
    EXPECT_EQ(reversoes(), (QStringList{"p1 d1 -5 e1", "p2 d2 -2 e1"}));
    EXPECT_DOUBLE_EQ(estoque("p1"), 9);
    EXPECT_DOUBLE_EQ(estoque("p2"), 0);
    EXPECT_EQ(apagadas("entrada"), 1);
    EXPECT_EQ(apagadas("entrada_item"), 2);
    EXPECT_TRUE(service.getById(QStringLiteral("e1"))->base->isDeleted()) << "still read, deleted";

    db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, data_hora_criado, id_fornecedor, tipo_entrada, data_hora) "
                                 "VALUES ('e2', '2026-12-02T09:00:00.000', 'f1', 1, '2026-12-02T09:00:00.000')"));
    service.deleteEntrada(*service.getById(QStringLiteral("e2")));
    EXPECT_EQ(reversoes().size(), 2);
    EXPECT_EQ(apagadas("entrada"), 2);
}

// With the centralised base active the base deletes the entry first: the adjustments it
// answers are what is written, none when it lists none; an answer without the entry, or a
// device gone read-only because its local server stopped answering, writes nothing.
class EntradaManualServiceNuvemTest : public EntradaManualGravada<SincronizacaoNuvemTest> {
protected:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        gravarEntrada();
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("entrada"), QStringLiteral("entrada"));
            s.put(QStringLiteral("entrada"), EntradaContract(*entradas->getById(QStringLiteral("e1")), kEste).toJson());
        });
    }
    // The entry's adjustments as the base holds them, when it serves them.
    void ajustesNaBase() {
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("AjusteEstoque"), QStringLiteral("prod_ajuste_estoque"));
            for (const ProdAjusteEstoqueDto& a : ProdAjusteEstoqueRepositoryLocal().getAll())
                s.put(QStringLiteral("AjusteEstoque"), ProdAjusteEstoqueContract(a, a.idDispositivo).toJson());
        });
    }
    QStringList nadaEscrito() { return {QString::number(apagadas("entrada")), QString::number(reversoes().size())}; }

    std::shared_ptr<EntradaSincService> sinc = std::make_shared<EntradaSincService>(entradas, BuscaReferencia());
    EntradaManualService service{entradas, std::make_shared<ProdutoRepositoryLocal>(),
                                 std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), sinc};
};

TEST_F(EntradaManualServiceNuvemTest, TheBaseDeletesFirstAndItsAnswerIsWritten) {
    ajustesNaBase();
    service.deleteEntrada(*service.getById(QStringLiteral("e1")));
    const QList<LoopbackRequest> pedidos = base.requestsTo(QStringLiteral("entrada"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.front().method, QStringLiteral("PUT"));
    const Json corpo = Json::parse(pedidos.front().body.toStdString());
    EXPECT_EQ(corpo.at("id"), "e1");
    EXPECT_FALSE(corpo.at("dataHoraDeletado").is_null()) << "the deletion travels";
    EXPECT_EQ(reversoes(), (QStringList{"p1 d1 -5 e1", "p2 d2 -2 e1"}));
    EXPECT_DOUBLE_EQ(estoque("p1"), 0);
    EXPECT_DOUBLE_EQ(estoque("p2"), 0);
    EXPECT_EQ(apagadas("entrada"), 1);
    EXPECT_EQ(apagadas("entrada_item"), 2);
}

TEST_F(EntradaManualServiceNuvemTest, AnAnswerWithoutAdjustmentsOnlyDeletes) {
    service.deleteEntrada(*service.getById(QStringLiteral("e1")));
    EXPECT_EQ(apagadas("entrada"), 1);
    EXPECT_TRUE(reversoes().isEmpty());
    EXPECT_DOUBLE_EQ(estoque("p1"), 5);
}

TEST_F(EntradaManualServiceNuvemTest, NoEntryInTheAnswerOrAReadOnlyDeviceWritesNothing) {
    const EntradaDto entrada = *service.getById(QStringLiteral("e1"));
    ajustesNaBase();
    // An answer naming another entry, or none, must not soft-delete that one and still write
    // the reversals it lists.
    ProdAjusteEstoqueDto reversao;
    reversao.base = BaseDtoFields{QStringLiteral("r1"), QDateTime(QDate(2026, 12, 2), QTime(8, 0)), {}, {}};
    reversao.idProduto = QStringLiteral("p1");
    reversao.idDispositivo = kEste;
    reversao.qtdAjuste = -5;
    reversao.idEntrada = QStringLiteral("e1");
    const Json ajustes = Json::array({ProdAjusteEstoqueContract(reversao, kEste).toJson()});
    Json outra = EntradaContract(entrada, kEste).toJson();
    outra["id"] = "e2";
    Json semId = EntradaContract(entrada, kEste).toJson();
    semId.erase("id");
    struct Resposta {
        const char* nome;
        Json corpo;
    };
    for (const Resposta& resposta : {Resposta{"no entry", Json::object()},
                                     Resposta{"another entry", {{"entrada", outra}, {"ajustesEstoque", ajustes}}},
                                     Resposta{"an entry without id", {{"entrada", semId}, {"ajustesEstoque", ajustes}}}}) {
        SCOPED_TRACE(resposta.nome);
        base.script(QStringLiteral("PUT"), QStringLiteral("entrada"), {FakeCentralizedBaseStore::jsonAnswer(200, resposta.corpo)});
        EXPECT_EQ(appExceptionMessage([&] { service.deleteEntrada(entrada); }),
                  QStringLiteral("Não foi possível obter o retorno da nuvem."));
        EXPECT_EQ(nadaEscrito(), (QStringList{"0", "0"}));
    }

    ficarSomenteLeitura();
    ASSERT_TRUE(info.modoNuvemReadOnly());
    const qsizetype antes = base.requestsTo(QStringLiteral("entrada")).size();
    EXPECT_EQ(appExceptionMessage([&] { service.deleteEntrada(entrada); }), BaseCentralizadaApi::kMensagemSomenteLeitura);
    EXPECT_EQ(base.requestsTo(QStringLiteral("entrada")).size(), antes);
    EXPECT_EQ(nadaEscrito(), (QStringList{"0", "0"}));
}

}  // namespace entrada_manual_service_test
