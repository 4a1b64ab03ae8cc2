// One pass of the marketplace poller over 50 new orders from a marketplace 100 ms away (the
// events' answer, each order's read and the acknowledgment), each order saved as a delivery
// sale, beside 50 bare requests to the same double plus the same 50 sales inserted with
// SQLite's C API (goal: at most twice that, and inside the poller's 30 seconds).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "bench/bench_database.h"
#include "testing/screen_testing.h"

namespace polling_ifood_ciclo_bench {

// Drives the real poller, order service and sale service over a local database and a marketplace
// double, with a hand-moved clock starting each pass. Every iteration publishes a new batch of
// orders, advances the clock by one polling interval, waits for the pass to end and counts the
// sales it added. The same order ids then feed the reference, plain requests followed by raw
// inserts into the same table. Only the pass is reported as the iteration's time; the reference
// appears in the counters.
constexpr int kPedidos = 50;
// The reference sends its requests one after another, so at this delay its 50 reads alone take
// about 50 x 100 ms = 5 s.
constexpr int kLatenciaMs = 100;

void BM_CicloPollingIFood50PedidosA100ms(benchmark::State& state) {
    BenchDatabase banco;
    ManualClock clock;
    IFoodStandIn stand;
    stand.ifood.setLatencia(kLatenciaMs);
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    // Any city of this name already in the database goes first, so that the row inserted next is
    // the only São Paulo.
    db.execute(QStringLiteral("DELETE FROM cidade WHERE descricao = 'São Paulo'"));
    VendaBancoFixture::inserir(db, "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308}, {"descricao", "São Paulo"},
                                              {"sigla_estado", "SP"}});
    // The stock is far above the 150 orders that the three passes bring.
    VendaBancoFixture::inserir(db, "produto", {{"id_produto", "1"}, {"descricao", "Coxinha"}, {"qtd_estoque", 1000000},
                                               {"codigo_produto", 1}});
    VendaBancoFixture::inserir(db, "prod_complemento", {{"id_prod_complemento", "g"}, {"nome", "Recheios"},
                                                        {"limite_minimo", 0}, {"limite_maximo", 2}});
    VendaBancoFixture::inserir(db, "prod_complemento_item", {{"id_prod_complemento_item", "7"}, {"id_prod_complemento", "g"},
                                                             {"descricao", "Catupiry cremoso"}, {"preco", 1.5}});
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    // The tokens are the double's own, the same access token that the bare requests below send in
    // their header.
    config.accessToken = stand.ifood.accessToken();
    config.refreshToken = stand.ifood.refreshToken();
    config.merchantId = QString::fromLatin1(IFoodServer::kMerchantId);
    ConfiguracaoIFoodRepositoryLocal().save(config, false);

    auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    auto vendas = std::make_shared<VendaRepositoryLocal>();
    auto vendaService = std::make_shared<VendaService>(VendaService::Dependencias{
        .repository = vendas,
        .notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>(),
        .transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>(),
        .atendimentoRepository = std::make_shared<VendaAtendimentoRepository>(),
        .contaPagarReceberService =
            std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>()),
    });
    OrderIFoodService::Cadastros cadastros;
    cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
    cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
    cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
    // This repository gets its products through a function from ids to products, so it needs no
    // product repository of its own.
    cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
        [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
    auto eventos = std::make_shared<EventIFoodRepositoryLocal>();
    auto pedidos = std::make_shared<OrderIFoodService>(configuracao, eventos, vendaService, cadastros);
    PollingIFoodService poller;
    // The function captures the services by reference, so they must outlive the poller; being
    // declared before it, they are destroyed after it. The configuration, event and sale objects
    // are the same instances the order service was built on, so both sides work on shared state.
    // It is set before start().
    poller.setMontagem([&] {
        PollingIFoodService::Colaboradores c;
        c.configuracao = configuracao;
        c.pedidos = pedidos;
        c.eventos = eventos;
        c.vendas = vendas;
        c.vendaService = vendaService;
        c.exclusao = {DeliveryControllerFixture::servicos(vendaService).fechamentoCaixa, vendaService, vendas};
        return c;
    });
    poller.start();

    // The batch number goes into each order id, as in pedido-1-0 and pedido-2-0, so no pass meets
    // an id that an earlier one has already turned into a sale.
    int lote = 0;
    double base = 0;
    double ciclos = 0;
    double vendasCriadas = 0;
    for (auto _ : state) {
        ++lote;
        QStringList ids;
        for (int i = 0; i < kPedidos; ++i) {
            ids << QStringLiteral("pedido-%1-%2").arg(lote).arg(i);
            // The order is stored in the double before its PLACED event is posted, so whoever
            // reads the event can already fetch the order.
            stand.ifood.setOrder(IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, ids.last()));
            stand.ifood.postStatusEvent(config.merchantId, ids.last(), QStringLiteral("PLACED"));
        }
        // Read afresh in every pass because the reference's raw rows land in venda too. If all
        // orders are saved, the first pass adds 50 sales and the reference 50 more, so the second
        // pass starts 100 rows higher.
        const int antes = db.rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM venda")).first().value(QStringLiteral("n")).toInt();
        QElapsedTimer t;
        t.start();
        // The timer is already running when the clock moves, so whatever the poller does inside
        // advance() counts towards the pass.
        clock.advance(PollingIFoodService::kIntervaloMs);
        // Waits at most 60 s of real time; a pass still running by then marks the benchmark as
        // failed.
        if (!ScreenTest::waitFor([&] { return !poller.syncing(); }, 60000)) state.SkipWithError("the pass never ended");
        // Taken before the second count of venda, which keeps that query out of the measured time.
        const double ciclo = double(t.nsecsElapsed()) / 1e9;
        vendasCriadas += db.rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM venda")).first().value(QStringLiteral("n")).toInt() - antes;

        // From here the timer covers the whole reference, the requests as well as the inserts, up
        // to the COMMIT.
        t.restart();
        for (const QString& id : ids) {
            HttpRequest request;
            request.url = stand.ifood.url() + QStringLiteral("/order/v1.0/orders/") + id;
            request.headers = {{"Authorization", "Bearer " + stand.ifood.accessToken().toUtf8()}};
            benchmark::DoNotOptimize(HttpClient::send(request).body.size());
        }
        {
            // The lock is held for as long as the raw handle is used, so no other user of this
            // lock can slip a statement into the open transaction. The block ends it before the
            // next pass needs the database.
            auto guard = db.lock();
            sqlite3* h = db.handle();
            // One transaction for the 50 rows, so the reference pays for a single commit.
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            // ?1 stands both for the sale's id and for its delivery_ifood_id, so one bind fills
            // the two columns.
            sqlite3_prepare_v2(h,
                               "INSERT INTO venda (id_venda, tipo_venda, codigo_dispositivo, id_dispositivo, "
                               "valor_total_bruto_itens, valor_total_liquido_itens, valor_total_liquido, "
                               "valor_total_liquido_recebimentos, valor_total, valor_pago, valor_troco, desconto_percentual, "
                               "desconto_reais, data_hora_criado, delivery_status, delivery_ifood_id) "
                               "VALUES (?1, 2, 1, 'bench', 13, 13, 13, 0, 13, 0, 0, 0, 0, '2026-01-02T10:00:00.000', 0, ?1)",
                               -1, &st, nullptr);
            for (const QString& id : ids) {
                // The prefix keeps these rows apart from the orders the poller handled:
                // cru-pedido-1-0 is never the id of a marketplace order.
                const QByteArray cru = "cru-" + id.toUtf8();
                sqlite3_bind_text(st, 1, cru.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                // A statement that has been stepped must be reset before its parameter can be
                // bound again for the next id.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        }
        base += double(t.nsecsElapsed()) / 1e9;
        ciclos += ciclo;
        state.SetIterationTime(ciclo);
    }
    // 50 here means that each order became a sale; a lower figure shows orders that were not
    // saved.
    state.counters["sales_per_pass"] = vendasCriadas / double(state.iterations());
    state.counters["bare_ms"] = base * 1e3 / double(state.iterations());
    // Compares the totals of all passes, not the mean of their ratios: 18 s of passes over 15 s of
    // reference gives 1.2.
    state.counters["ratio"] = base > 0 ? ciclos / base : 0;
}
BENCHMARK(BM_CicloPollingIFood50PedidosA100ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace polling_ifood_ciclo_bench
