// The marketplace settings screen opened on a shop signed in to its merchant, with the
// centralised base active and five devices, the marketplace 50 ms away: from the page's
// construction to the merchant's tile drawn with its status. Beside it, in the same iteration,
// the raw reads the opening makes: the settings row and the devices selected with SQLite's C
// API, and the merchants, the merchant's details and its status as three bare requests to the
// same double ("raw_ms"; goal: "ratio" at most 2). "build_ms" is the part spent building the
// widgets; "ui_stall_ms_max" is the longest the user-interface thread went without turning its
// loop after that, while the screen waited for its reads: it stays well under one request's
// 50 ms, so no request ran on that thread.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/pages/configuracao_ifood_page.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "bench/bench_database.h"
#include "bench/pausa_da_interface.h"
#include "testing/screen_testing.h"

namespace configuracao_ifood_abertura_bench {

constexpr int kLatenciaMs = 50;
constexpr int kDispositivos = 5;

void selecionarTudo(sqlite3* h, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_finalize(st);
}

std::shared_ptr<ConfiguracaoIFoodController> controller(const std::shared_ptr<ConfiguracaoIFoodService>& configuracao) {
    ConfiguracaoIFoodController::Servicos s;
    s.configuracao = configuracao;
    s.merchant = std::make_shared<MerchantIFoodService>(configuracao);
    s.catalogos = std::make_shared<CatalogIFoodService>(configuracao);
    s.baseCentralizadaAtiva = [] { return BaseCentralizadaState::ativada(); };
    s.idDispositivo = [] { return QStringLiteral("dispositivo-1"); };
    s.dispositivos = [servico = std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>())] {
        return servico->getAll();
    };
    s.pollingRodando = [] { return false; };
    s.iniciarPolling = [] {};
    s.pararPolling = [] {};
    s.pararAvisoSonoro = [] {};
    return std::make_shared<ConfiguracaoIFoodController>(std::move(s));
}

void BM_AberturaConfiguracaoIFoodA50ms(benchmark::State& state) {
    BenchDatabase banco;
    IFoodStandIn stand;
    const char* merchant = IFoodServer::kMerchantId;
    stand.ifood.setMerchants(nlohmann::ordered_json::array({{{"id", merchant}, {"name", "Aurora"}}}));
    stand.ifood.setMerchantDetails(merchant, {{"id", merchant}, {"name", "Aurora"}});
    stand.ifood.setMerchantStatus(merchant,
                                  nlohmann::ordered_json::array({{{"available", true}, {"message", {{"title", "Aberta"}}}}}));
    stand.ifood.setLatencia(kLatenciaMs);
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    ConfiguracaoIFoodDto config = stand.configuracao(QStringLiteral("cat-A"));
    ConfiguracaoIFoodRepositoryLocal().save(config, false);
    for (int i = 1; i <= kDispositivos; ++i)
        db.execute(QStringLiteral("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, codigo_dispositivo, nome, id_dispositivo) "
                                  "VALUES (?, ?, ?, ?)"),
                   {QStringLiteral("d-%1").arg(i), i, QStringLiteral("Caixa %1").arg(i), QStringLiteral("dispositivo-%1").arg(i)});
    BaseCentralizadaStore central;
    central.setAtivada(true);
    const IBaseCentralizada* anterior = BaseCentralizadaState::setStore(&central);
    auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    const QStringList caminhos{QStringLiteral("/merchant/v1.0/merchants"), QStringLiteral("/merchant/v1.0/merchants/%1").arg(merchant),
                               QStringLiteral("/merchant/v1.0/merchants/%1/status").arg(merchant)};

    double abertura = 0;
    double crua = 0;
    double construcao = 0;
    qint64 pausaMaxima = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        PausaDaInterface pausa;
        relogio.start();
        auto* pagina = new ConfiguracaoIFoodPage(controller(configuracao));
        pagina->resize(ScreenTest::kLandscape);
        pagina->show();
        // From here the screen only waits for its reads: the widgets are built.
        construcao += double(relogio.elapsed()) / 1e3;
        pausa.comecar(relogio);
        const bool aberta = ScreenTest::waitFor(
            [pagina] {
                auto* titulo = pagina->findChild<QLabel*>(QStringLiteral("Titulo status iFood"));
                return titulo && titulo->isVisible() && titulo->text().contains(QStringLiteral("Aberta"));
            },
            30000);
        const double s = double(relogio.nsecsElapsed()) / 1e9;
        pausaMaxima = std::max(pausaMaxima, pausa.parar());
        if (!aberta) state.SkipWithError("the merchant's tile never showed");
        delete pagina;

        relogio.restart();
        {
            auto guard = db.lock();
            selecionarTudo(db.handle(), "SELECT * FROM config_ifood WHERE data_hora_deletado IS NULL LIMIT 1");
            selecionarTudo(db.handle(), "SELECT * FROM dispositivo_cliente WHERE data_hora_deletado IS NULL");
        }
        for (const QString& caminho : caminhos) {
            HttpRequest request;
            request.url = stand.ifood.url() + caminho;
            request.headers = {{"Authorization", "Bearer " + stand.ifood.accessToken().toUtf8()}};
            benchmark::DoNotOptimize(HttpClient::send(request).body.size());
        }
        crua += double(relogio.nsecsElapsed()) / 1e9;
        abertura += s;
        state.SetIterationTime(s);
    }
    BaseCentralizadaState::setStore(anterior);
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? abertura / crua : 0;
    state.counters["build_ms"] = construcao * 1e3 / double(state.iterations());
    state.counters["ui_stall_ms_max"] = double(pausaMaxima);
}
BENCHMARK(BM_AberturaConfiguracaoIFoodA50ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace configuracao_ifood_abertura_bench
