// "Acompanhar entrega" left open: the map of its tiles with the driver's marker bouncing and the
// 10-second refresh, beside a plain window shown for as long, both on the offscreen platform;
// the processor time of the whole process over each window of wall time, as a share of one
// core. Goal: the map at most 5 % of a core above the plain window.

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/components/mapa_tiles_widget.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/controllers/geolocalizacao_controller.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/pages/geolocalizacao_page.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "bench/process_cpu.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/mapa/mapa_tiles_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace geolocalizacao_mapa_cpu_bench {

// The shop, the customer and the driver a few streets apart.
class Lugares : public IGeolocalizacaoService {
public:
    GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString&) override {
        return endereco.logradouro == QStringLiteral("Rua da Loja") ? GeolocalizacaoDto(-22.3145, -49.0600)
                                                                      : GeolocalizacaoDto(-22.3250, -49.0700);
    }
    GeolocalizacaoDto getLocalizacaoEntregador(const QString&) override { return {-22.3200, -49.0650}; }
};

class ComChave : public IRovixService {
public:
    std::optional<RovixDto> get() const override {
        RovixDto config;
        config.apiKeyGoogleMaps = QStringLiteral("K");
        return config;
    }
    RovixDto saveOrUpdate(const RovixDto& config) override { return config; }
    bool validarChave(const QString&) const override { return true; }
};

EnderecoDto endereco(const char* rua) {
    EnderecoDto e;
    e.logradouro = QString::fromUtf8(rua);
    e.numero = QStringLiteral("10");
    e.cidade = CidadeDto{};
    e.cidade->descricao = QStringLiteral("Bauru");
    return e;
}

// Processor time of this process while the event loop runs for `ms` of wall time.
double cpuDuranteLoop(int ms) {
    const double antes = processCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return processCpuSeconds() - antes;
}

void BM_MapaAbertoContraJanelaOciosa(benchmark::State& state) {
    constexpr int kJanelaMs = 5000;
    TestDeploymentSettings::install();
    OskelApiServer servidor;
    MapaTilesServer tiles(servidor);
    HttpClient::trustCertificateAuthorities(servidor.certificateAuthorityPem());
    ScopedEnvironmentVariable tilesUrl{GeolocalizacaoPage::kTilesUrlSetting};
    tilesUrl.set(tiles.urlModelo().toUtf8());
    double mapa = 0;
    double ociosa = 0;
    for (auto _ : state) {
        {
            GeolocalizacaoController::Servicos s;
            s.geolocalizacao = std::make_shared<Lugares>();
            s.rovix = std::make_shared<ComChave>();
            s.enderecoEmpresa = [] { return std::optional(endereco("Rua da Loja")); };
            GeolocalizacaoPage pagina(std::make_shared<GeolocalizacaoController>(std::move(s)), QStringLiteral("V-1"),
                                      endereco("Rua do Cliente"));
            pagina.resize(1024, 700);
            pagina.show();
            // The tiles come first; what is timed is the map left open.
            for (int i = 0; i < 100 && (!pagina.mapa() || pagina.mapa()->tilesCarregados().isEmpty()); ++i) cpuDuranteLoop(50);
            if (!pagina.mapa() || pagina.mapa()->tilesCarregados().isEmpty()) {
                state.SkipWithError("the map showed no tile");
                break;
            }
            cpuDuranteLoop(500);
            mapa += cpuDuranteLoop(kJanelaMs);
        }
        {
            QWidget janela;
            janela.resize(1024, 700);
            janela.show();
            cpuDuranteLoop(500);
            ociosa += cpuDuranteLoop(kJanelaMs);
        }
        state.SetIterationTime(mapa);
    }
    const double segundos = double(state.iterations()) * kJanelaMs / 1000.0;
    state.counters["map_core_pct"] = mapa / segundos * 100;
    state.counters["idle_core_pct"] = ociosa / segundos * 100;
    state.counters["extra_core_pct"] = (mapa - ociosa) / segundos * 100;
}
BENCHMARK(BM_MapaAbertoContraJanelaOciosa)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace geolocalizacao_mapa_cpu_bench
