// A menu run of 30 products sold on the marketplace, whose subgroup offers two add-on groups of
// two items each, against a marketplace 10 ms away, beside the same requests sent bare to the
// same double (goal: at most 1.2 times that: the run's own work, the database's
// reads and writes between requests, stays small beside the requests it must send one after
// another).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "bench/bench_database.h"

namespace sincronizacao_ifood_cardapio_bench {

constexpr int kProdutos = 30;
constexpr int kLatenciaMs = 10;

void BM_SincronizacaoCardapioIFood30ProdutosA10ms(benchmark::State& state) {
    BenchDatabase banco;
    IFoodStandIn stand;
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    const SqlRow ids = db.rawQuery(QStringLiteral("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1")).first();
    const QString subgrupo = ids.value(QStringLiteral("id_prod_subgrupo")).toString();
    for (int g = 0; g < 2; ++g) {
        const QString grupo = QStringLiteral("g%1").arg(g);
        VendaBancoFixture::inserir(db, "prod_complemento", {{"id_prod_complemento", grupo}, {"nome", QStringLiteral("Grupo %1").arg(g)},
                                                            {"limite_minimo", 0}, {"limite_maximo", 0}, {"id_prod_subgrupo", subgrupo}});
        for (int i = 0; i < 2; ++i)
            VendaBancoFixture::inserir(db, "prod_complemento_item", {{"id_prod_complemento_item", grupo + QString::number(i)},
                                                                     {"id_prod_complemento", grupo},
                                                                     {"descricao", QStringLiteral("Item %1").arg(i)}, {"preco", 1.5}});
    }
    const QString unidade = db.rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade LIMIT 1")).first().first().toString();
    for (int p = 0; p < kProdutos; ++p)
        VendaBancoFixture::inserir(db, "produto", {{"id_produto", QStringLiteral("p%1").arg(p)}, {"descricao", QStringLiteral("Lanche %1").arg(p)},
                                                   {"codigo_produto", p + 1}, {"preco_venda", 20 + p}, {"vendido_no_ifood", 1},
                                                   {"id_prod_grupo", ids.value(QStringLiteral("id_prod_grupo"))},
                                                   {"id_prod_subgrupo", subgrupo}, {"id_prod_unidade", unidade}});
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.accessToken = stand.ifood.accessToken();
    config.refreshToken = stand.ifood.refreshToken();
    config.merchantId = QString::fromLatin1(IFoodServer::kMerchantId);
    config.catalogId = QStringLiteral("cat-A");
    ConfiguracaoIFoodRepositoryLocal().save(config, false);
    stand.ifood.setCatalogs(config.merchantId, {{{"catalogId", "cat-A"}}});
    stand.ifood.setVersaoCatalogo(config.merchantId, QStringLiteral("v2"));
    stand.ifood.setLatencia(kLatenciaMs);

    auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    auto itens = std::make_shared<ProdComplementoItemRepositoryLocal>();
    const std::shared_ptr<SincronizacaoIFoodService> run = SincronizacaoIFoodService::criar(
        [] { return SQFLiteHelper().getDb(); }, configuracao, produtoServiceCompleto(),
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
        std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr),
        std::make_shared<ProdComplementoRepositoryLocal>(itens), itens);
    SincronizacaoIFoodContext context;

    double base = 0;
    double execucoes = 0;
    double pedidos = 0;
    for (auto _ : state) {
        db.execute(QStringLiteral("DELETE FROM sincronizacao_ifood"));
        for (int p = 0; p < kProdutos; ++p)
            db.execute(QStringLiteral("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES ('produto', ?)"),
                       {QStringLiteral("p%1").arg(p)});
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
    state.counters["requests"] = pedidos / double(std::max<qint64>(1, state.iterations()));
    state.counters["bare_ms"] = base * 1e3 / double(std::max<qint64>(1, state.iterations()));
    state.counters["ratio"] = base > 0 ? execucoes / base : 0;
}
BENCHMARK(BM_SincronizacaoCardapioIFood30ProdutosA10ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace sincronizacao_ifood_cardapio_bench
