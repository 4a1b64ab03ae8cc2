// The order intake's 50 saves of the catalogue settings in one poll (each storing the last order
// imported) on a device whose centralised base is active, beside, for each, the raw UPDATE of
// that column with SQLite's C API plus a bare PUT of the same body to the same loopback double
// (goal: at most 1.5 times that, and inside the poller's 30 seconds).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/test_deployment_settings.h"

namespace configuracao_catalogo_intake_bench {

constexpr int kSalvamentos = 50;

// The service's saves and the raw ones run back to back in each iteration, on the same database
// and double. Only the service's half becomes the reported time; the raw half shows in the
// counters.
void BM_IntakeSalva50VezesAConfiguracaoCatalogo(benchmark::State& state) {
    BenchDatabase banco;
    TestDeploymentSettings::install();
    const QString cnpj = QStringLiteral("11222333000181");
    const QString dispositivo = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");
    CentralizedBaseBenchSession sessao(cnpj);
    sessao.base().withStore([](FakeCentralizedBaseStore& s) {
        s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
    });
    CatalogoOnlineServer catalogo{sessao.cloud(), sessao.cloud().baseUrl()};
    ScopedEnvironmentVariable endereco{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{CatalogoOnlineApi::kKeySetting};
    endereco.set(catalogo.url().toUtf8());
    chave.set(CatalogoOnlineServer::kChave);
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    // The row has to change before the store below is filled from it.
    db.execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"), {dispositivo});
    BaseCentralizadaStore store;
    store.fromDto(*BaseCentralizadaRepositoryLocal().get());
    // The state is handed the address of a local, so the earlier store is kept and put back at the
    // end; otherwise the state would be left pointing at a destroyed object.
    const IBaseCentralizada* anterior = BaseCentralizadaState::setStore(&store);
    sessao.autenticar(dispositivo);

    const auto repositorio = std::make_shared<ConfiguracaoCatalogoRepositoryLocal>();
    ConfiguracaoCatalogoService servico(
        repositorio,
        std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                    [] { return static_cast<Polling*>(nullptr); }),
        {.api = std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("mercadoexemplo"); }),
         .cpfCnpj = [cnpj] { return std::optional<QString>(cnpj); }});
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
    config.habilitado = true;
    config.subdominio = QStringLiteral("mercadoexemplo");
    config.corPrimariaLightMode = QStringLiteral("ffff5252");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    config.idDispositivoPolling = dispositivo;
    servico.saveOrUpdate(config);
    // Saves the settings as read back, the way the timed saves do, so the last request the double
    // recorded carries the body that the raw PUTs repeat.
    servico.saveOrUpdate(*servico.get());
    const nlohmann::ordered_json corpo =
        nlohmann::ordered_json::parse(sessao.base().requestsTo(QStringLiteral("ConfiguracoesCatalogo")).last().body.toStdString());
    sessao.semRegistroDePedidos();

    using Clock = std::chrono::steady_clock;
    double servicoS = 0;
    double cruS = 0;
    // Shared by both loops and carried across iterations, so no number is written twice: the first
    // iteration's service saves take 1 to 50, its raw updates 51 to 100, and the next iteration
    // starts at 101.
    qint64 ultimo = 0;
    QString referencia;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        for (int i = 0; i < kSalvamentos; ++i) {
            ConfiguracaoCatalogoDto c = *servico.get();
            c.ultimoIdPedidoImportado = ++ultimo;
            servico.saveOrUpdate(c);
        }
        const auto meio = Clock::now();
        for (int i = 0; i < kSalvamentos; ++i) {
            BaseCentralizadaApi::put(QStringLiteral("ConfiguracoesCatalogo"), corpo);
            // Taken after the PUT and released at the end of each pass, so this loop does not hold
            // the connection during a request.
            auto guarda = db.lock();
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db.handle(), "UPDATE config_catalogo SET ultimo_id_pedido_importado = ?", -1, &stmt, nullptr);
            // A new number each time, as the intake's saves write: SQLite leaves a page holding the
            // same bytes untouched, and such a commit syncs nothing.
            sqlite3_bind_int64(stmt, 1, ++ultimo);
            const int passo = sqlite3_step(stmt);
            // Catches a failed prepare too: stmt is then null and stepping it does not give
            // SQLITE_DONE. The error is reported after the loop, so a failed UPDATE cannot pass
            // for a fast reference.
            if (passo != SQLITE_DONE) referencia = QString::fromUtf8(sqlite3_errmsg(db.handle()));
            sqlite3_finalize(stmt);
        }
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        servicoS += s;
        cruS += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    if (!referencia.isEmpty()) state.SkipWithError(("the reference UPDATE failed: " + referencia).toStdString().c_str());
    // Milliseconds per iteration, so for the 50 raw saves together: 0.6 s over 3 iterations gives
    // 200. The ratio divides the sums over all iterations; 0.9 s of service time beside that gives
    // 1.5.
    state.counters["plain_ms"] = benchmark::Counter(cruS * 1e3 / double(state.iterations()));
    state.counters["ratio"] = cruS > 0 ? servicoS / cruS : 0;
    BaseCentralizadaState::setStore(anterior);
}
// Without UseManualTime the reported time would take in the raw half as well.
BENCHMARK(BM_IntakeSalva50VezesAConfiguracaoCatalogo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace configuracao_catalogo_intake_bench
