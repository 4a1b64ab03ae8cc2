// Menu runs against a marketplace double answering after a set latency, each beside the same
// requests sent bare, one after another, to the same double (goal: at most 1.2 times that: the
// run's own work, the database's reads and writes between requests, stays small beside the
// requests it must send one after another):
// - 30 products sold on the marketplace whose subgroup offers two add-on groups of two items, at
//   10 ms;
// - 500 products without add-on groups at 100 ms, and 50 products whose subgroup offers 20
//   add-on groups of one item on the loopback's own latency: each product sends every group and
//   option and links them anew, some 120 requests a product, so 500 such products at 100 ms would
//   take hours;
// - a pizza of 300 flavours (three sizes of 100) made for the first time, at 100 ms: 300 flavour
//   products, then the pizza in one request.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <functional>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/pizza_ifood_banco.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "bench/bench_database.h"

namespace sincronizacao_ifood_cardapio_bench {

// The local catalogue, the double's merchant at "v2" and the run, as the module binds them.
struct Cardapio {
    BenchDatabase banco;
    IFoodStandIn stand;
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    std::shared_ptr<SincronizacaoIFoodService> run;
    SincronizacaoIFoodContext context;

    explicit Cardapio(int latenciaMs) {
        ConfiguracaoIFoodDto config = stand.configuracao(QStringLiteral("cat-A"));
        // Disabled, so the triggers queue nothing while the catalogue is written.
        config.iFoodHabilitado = false;
        ConfiguracaoIFoodRepositoryLocal().save(config, false);
        stand.ifood.setCatalogs(config.merchantId, {{{"catalogId", "cat-A"}}});
        stand.ifood.setVersaoCatalogo(config.merchantId, QStringLiteral("v2"));
        stand.ifood.setLatencia(latenciaMs);
        auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
        auto itens = std::make_shared<ProdComplementoItemRepositoryLocal>();
        run = SincronizacaoIFoodService::criar(
            [] { return SQFLiteHelper().getDb(); }, configuracao, produtoServiceCompleto(),
            std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
            std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr),
            std::make_shared<ProdComplementoRepositoryLocal>(itens), itens, composicaoItemServiceLocal());
    }

    // `produtos` products sold on the marketplace in the seeded subgroup, which offers `grupos`
    // add-on groups of `itens` items.
    void produtos(int produtos, int grupos, int itens) {
        const SqlRow ids = db.rawQuery(QStringLiteral("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1")).first();
        const QString subgrupo = ids.value(QStringLiteral("id_prod_subgrupo")).toString();
        for (int g = 0; g < grupos; ++g) {
            const QString grupo = QStringLiteral("g%1").arg(g);
            VendaBancoFixture::inserir(db, "prod_complemento", {{"id_prod_complemento", grupo}, {"nome", QStringLiteral("Grupo %1").arg(g)},
                                                                {"limite_minimo", 0}, {"limite_maximo", 0}, {"id_prod_subgrupo", subgrupo}});
            for (int i = 0; i < itens; ++i)
                VendaBancoFixture::inserir(db, "prod_complemento_item", {{"id_prod_complemento_item", grupo + QString::number(i)},
                                                                         {"id_prod_complemento", grupo},
                                                                         {"descricao", QStringLiteral("Item %1 %2").arg(g).arg(i)}, {"preco", 1.5}});
        }
        const QString unidade = db.rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade LIMIT 1")).first().first().toString();
        for (int p = 0; p < produtos; ++p)
            VendaBancoFixture::inserir(db, "produto", {{"id_produto", QStringLiteral("p%1").arg(p)}, {"descricao", QStringLiteral("Lanche %1").arg(p)},
                                                       {"codigo_produto", p + 1}, {"preco_venda", 20 + p}, {"vendido_no_ifood", 1},
                                                       {"id_prod_grupo", ids.value(QStringLiteral("id_prod_grupo"))},
                                                       {"id_prod_subgrupo", subgrupo}, {"id_prod_unidade", unidade}});
    }

    // Runs on the queue `encher` leaves, and replays each run's requests bare.
    void medir(benchmark::State& state, const std::function<void()>& encher) {
        double base = 0;
        double execucoes = 0;
        double pedidos = 0;
        for (auto _ : state) {
            state.PauseTiming();
            db.execute(QStringLiteral("DELETE FROM sincronizacao_ifood"));
            encher();
            state.ResumeTiming();
            const qsizetype antes = stand.ifood.requestsTo().size();
            QElapsedTimer t;
            t.start();
            try {
                run->sincronizar(context);
            } catch (const AppException& e) {
                state.SkipWithError(e.text().toStdString().c_str());
                break;
            }
            const double execucao = double(t.nsecsElapsed()) / 1e9;
            const QList<LoopbackRequest> feitos = stand.ifood.requestsTo().mid(antes);

            // The same requests, method, path and body, sent bare one after another.
            t.restart();
            for (const LoopbackRequest& feito : feitos) {
                HttpRequest request;
                request.method = feito.method.toLatin1();
                request.url = stand.server.baseUrl() + feito.rawPath + (feito.query.isEmpty() ? QString() : "?" + feito.query);
                request.headers = {{"Authorization", "Bearer " + stand.ifood.accessToken().toUtf8()},
                                   {"Content-Type", "application/json"}};
                request.body = feito.body;
                benchmark::DoNotOptimize(HttpClient::send(request).body.size());
            }
            base += double(t.nsecsElapsed()) / 1e9;
            execucoes += execucao;
            pedidos += double(feitos.size());
            state.SetIterationTime(execucao);
        }
        const double n = double(std::max<qint64>(1, state.iterations()));
        state.counters["requests"] = pedidos / n;
        state.counters["bare_ms"] = base * 1e3 / n;
        state.counters["ratio"] = base > 0 ? execucoes / base : 0;
    }

    void enfileirarProdutos(int produtos) {
        for (int p = 0; p < produtos; ++p)
            db.execute(QStringLiteral("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', ?)"),
                       {QStringLiteral("p%1").arg(p)});
    }
};

// args: products, add-on groups, items per group, latency in ms.
void BM_SincronizacaoCardapioIFoodProdutos(benchmark::State& state) {
    const int produtos = int(state.range(0));
    Cardapio cardapio(int(state.range(3)));
    cardapio.produtos(produtos, int(state.range(1)), int(state.range(2)));
    cardapio.medir(state, [&] { cardapio.enfileirarProdutos(produtos); });
}
BENCHMARK(BM_SincronizacaoCardapioIFoodProdutos)
    ->ArgNames({"produtos", "grupos", "itens", "latencia_ms"})
    ->Args({30, 2, 2, 10})
    ->Args({500, 0, 0, 100})
    ->Args({50, 20, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// args: sizes, flavours per size, latency in ms. One iteration: the pizza's first send.
void BM_SincronizacaoCardapioIFoodPizza(benchmark::State& state) {
    Cardapio cardapio(int(state.range(2)));
    PizzaIFoodBanco::inserir(cardapio.db, QStringLiteral("sp"), QStringLiteral("Pizzas"), int(state.range(0)), int(state.range(1)));
    cardapio.medir(state, [&] {
        cardapio.db.execute(QStringLiteral("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('prod_subgrupo', 'sp')"));
    });
}
BENCHMARK(BM_SincronizacaoCardapioIFoodPizza)
    ->ArgNames({"tamanhos", "sabores", "latencia_ms"})
    ->Args({3, 100, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace sincronizacao_ifood_cardapio_bench
