#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/pages/geolocalizacao_page.h"

#include <QBuffer>
#include <QLabel>
#include <QScopeGuard>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/components/mapa_tiles_widget.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/controllers/geolocalizacao_controller.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/router/modular.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/http/http_client.h"
#include "testing/flow_testing.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/mapa/mapa_tiles_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace geolocalizacao_page_test {

// Places in Bauru: the company and the customer by their street, the driver between them.
class LugaresGravados : public IGeolocalizacaoService {
public:
    // Only the street decides: "Rua da Loja" gets the company's point, and any other address, the
    // customer's included, gets the second one. The key is ignored, so these places do not depend
    // on it.
    GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString&) override {
        return endereco.logradouro == QStringLiteral("Rua da Loja") ? GeolocalizacaoDto(-22.3145, -49.0600)
                                                                      : GeolocalizacaoDto(-22.3250, -49.0700);
    }
    // Counts its calls, which lets the tests tell a refresh from a page that merely kept its last
    // position. The counter is atomic, so a call on a worker thread does not race with the test
    // reading it.
    GeolocalizacaoDto getLocalizacaoEntregador(const QString&) override {
        ++posicoesPedidas;
        return {-22.3200, -49.0650};
    }
    std::atomic<int> posicoesPedidas = 0;
};

// At least as many tiles have come as it takes to cover the map, whatever its offset.
bool tilesCarregadosTodos(const MapaTilesWidget& mapa) {
    // Rounds up to whole tiles: a side one pixel longer than a tile counts as 2, and a side of 0
    // as 0.
    const auto fatias = [](int pixels) { return (pixels + MapaTilesWidget::kTamanhoTile - 1) / MapaTilesWidget::kTamanhoTile; };
    return mapa.tilesCarregados().size() >= fatias(mapa.width()) * fatias(mapa.height());
}

EnderecoDto endereco(const char* rua) {
    EnderecoDto e;
    e.logradouro = QString::fromUtf8(rua);
    e.numero = QStringLiteral("10");
    e.bairro = QStringLiteral("Centro");
    // The city has to be given a value before its name can be set. The state is left as it comes,
    // so the address shows as four parts, ending in the city.
    e.cidade = CidadeDto{};
    e.cidade->descricao = QStringLiteral("Bauru");
    return e;
}

// The page over its own controller, the settings on a real file and the tiles from their
// stand-in on the HTTPS server, on a manual clock.
class GeolocalizacaoPageTest : public ProdutoDatabaseTest {
protected:
    // The members are already built here, so the server's certificate can be read; it has to be
    // trusted before a page sends its first request to that server.
    GeolocalizacaoPageTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
    }
    // Saves through the same service that abrir gives to the controller, so the page reads this
    // key. Tests call it before abrir; an empty text stands for no key.
    void configurar(const QString& chave) {
        RovixDto config = RovixFactory::newDto();
        config.apiKeyGoogleMaps = chave;
        rovix->saveOrUpdate(config);
    }
    std::unique_ptr<GeolocalizacaoPage> abrir(const QString& entregador = QStringLiteral("V-1")) {
        GeolocalizacaoController::Servicos s;
        s.geolocalizacao = lugares;
        s.rovix = rovix;
        s.enderecoEmpresa = [] { return std::optional(endereco("Rua da Loja")); };
        // The controller takes over the services, while the fixture keeps its own share of lugares
        // to count the requests later.
        auto pagina = std::make_unique<GeolocalizacaoPage>(std::make_shared<GeolocalizacaoController>(std::move(s)), entregador,
                                                           endereco("Rua do Cliente"));
        pagina->resize(1024, 700);
        pagina->show();
        return pagina;
    }
    // Moves the clock until `feito` holds (retries wait 300 ms each).
    bool ate(const std::function<bool()>& feito) {
        // Each poll moves the clock 100 ms, so a 300 ms retry falls due after three polls. The
        // same clock drives the periodic refresh, so a long wait here can also bring further
        // position requests.
        return ScreenTest::waitFor([&] {
            clock.advance(100);
            return feito();
        });
    }
    // Visibility is judged relative to the window, so a widget inside a hidden container counts as
    // not shown. A null pointer gives false, which lets callers pass a findChild result directly.
    static bool mostra(QWidget* w) { return w && w->isVisibleTo(w->window()); }

    ManualClock clock;
    // The declaration order matters: tiles is built from server, so server must come first, and it
    // is also destroyed after tiles.
    OskelApiServer server;
    MapaTilesServer tiles{server};
    // Tests that never call set run without a tile source. The others set it before abrir, because
    // the page has already decided whether to have a map when its constructor returns.
    ScopedEnvironmentVariable tilesUrl{GeolocalizacaoPage::kTilesUrlSetting};
    std::shared_ptr<LugaresGravados> lugares = std::make_shared<LugaresGravados>();
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>();
};

TEST_F(GeolocalizacaoPageTest, TheMapShowsItsTilesAndTheThreeMarkersInside) {
    configurar(QStringLiteral("K"));
    tilesUrl.set(tiles.urlModelo().toUtf8());
    const std::unique_ptr<GeolocalizacaoPage> pagina = abrir();
    MapaTilesWidget* mapa = pagina->mapa();
    ASSERT_TRUE(mapa);
    // A map with no size yet would need 0 tiles and pass the coverage check with none loaded, so
    // at least one loaded tile is required as well.
    ASSERT_TRUE(ate([&] { return mostra(mapa) && !mapa->tilesCarregados().isEmpty() && tilesCarregadosTodos(*mapa); }));
    // The markers must keep 49 pixels from each edge: on a map 1000 pixels wide, x may run from 49
    // to 950.
    const QRect area = mapa->rect().adjusted(49, 49, -49, -49);
    // These repeat the points of LugaresGravados and have to change together with them.
    for (const MapaTilesWidget::Ponto& p : {MapaTilesWidget::Ponto{-22.3145, -49.0600}, MapaTilesWidget::Ponto{-22.3250, -49.0700},
                                            MapaTilesWidget::Ponto{-22.3200, -49.0650}})
        EXPECT_TRUE(area.contains(mapa->posicaoDe(p).toPoint())) << p.latitude;
    EXPECT_GE(mapa->zoom(), 13) << "fitted to the three places, not the world";
    EXPECT_EQ(tiles.pedidosSemUserAgent(), 0);
    pagina->grab().save(ScreenTest::screenshotPath(QStringLiteral("acompanhar_entrega_mapa")));

    // Read after the wait above, which moved the clock by an unknown amount. From wherever it
    // stands, one full interval must bring exactly one more request.
    const int antes = lugares->posicoesPedidas;
    clock.advance(GeolocalizacaoController::kIntervaloMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return lugares->posicoesPedidas == antes + 1; })) << "refreshed every 10 s";
    pagina.get()->close();
}

TEST_F(GeolocalizacaoPageTest, ATileThatKeepsFailingIsTriedThreeTimesMoreThenGivenUp) {
    configurar(QStringLiteral("K"));
    tilesUrl.set(tiles.urlModelo().toUtf8());
    // Set before the page opens, so that the first tile requests already meet the failures.
    tiles.falhas(100);
    const std::unique_ptr<GeolocalizacaoPage> pagina = abrir();
    MapaTilesWidget* mapa = pagina->mapa();
    ASSERT_TRUE(ate([&] { return !mapa->tilesFalhos().isEmpty(); }));
    // Any failed tile will do, since requests are counted per tile: the first one plus kTentativas
    // retries. The exact count also shows that a tile given up is not asked for again.
    const QString chave = *mapa->tilesFalhos().begin();
    EXPECT_EQ(tiles.pedidosDe(chave), 1 + MapaTilesWidget::kTentativas);
    EXPECT_TRUE(mapa->tilesCarregados().isEmpty());
}

TEST_F(GeolocalizacaoPageTest, WithoutATileSourceThePlacesAreShownAsText) {
    configurar(QStringLiteral("K"));
    const std::unique_ptr<GeolocalizacaoPage> pagina = abrir();
    EXPECT_FALSE(pagina->mapa());
    auto* texto = pagina->findChild<QLabel*>(QStringLiteral("Mapa indisponível"));
    // The driver's line is the last thing awaited because the checks below read the complete text;
    // the label exists earlier, but hidden or without it.
    ASSERT_TRUE(ate([&] { return mostra(texto) && texto->text().contains(QStringLiteral("Entregador")); }));
    EXPECT_TRUE(texto->text().startsWith(QStringLiteral("Mapa indisponível.")));
    EXPECT_TRUE(texto->text().contains(QStringLiteral("Rua do Cliente, 10, Centro, Bauru")));
    // The customer's point, written with six decimals: -22.3250 appears as -22.325000.
    EXPECT_TRUE(texto->text().contains(QStringLiteral("-22.325000, -49.070000")));
}

TEST_F(GeolocalizacaoPageTest, WithoutAMapsKeyTheScreenSaysItCouldNotLoad) {
    configurar(QString());
    const std::unique_ptr<GeolocalizacaoPage> pagina = abrir();
    ASSERT_TRUE(ate([&] {
        // Looked up again at each poll, because the notice may not exist until loading has failed.
        auto* erro = pagina->findChild<NenhumRegistroWidget*>();
        return mostra(erro) && erro->message() == QStringLiteral("Não foi possível carregar a localização");
    }));
}

TEST_F(GeolocalizacaoPageTest, WithoutADriverTheProgressStays) {
    configurar(QStringLiteral("K"));
    const std::unique_ptr<GeolocalizacaoPage> pagina = abrir(QString());
    // A whole interval passes and the pending events run, so a refresh wrongly started without a
    // driver would show in the count below.
    clock.advance(GeolocalizacaoController::kIntervaloMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(lugares->posicoesPedidas, 0);
    EXPECT_FALSE(mostra(pagina->findChild<QLabel*>(QStringLiteral("Mapa indisponível"))));
}

// A tile server that answers slowly: the map asks a few tiles at a time and never more, the
// rest waiting their turn, so the shared workers stay free for everything else.
TEST(MapaTilesWidgetTest, ASlowTileServerHoldsOnlyAFewWorkers) {
    // State shared by the test and the fetching workers; the mutex guards the flag and both
    // counters.
    struct Servidor {
        std::mutex mutex;
        std::condition_variable liberado;
        bool solto = false;
        int emCurso = 0;
        int maximo = 0;
    };
    // Shared ownership: the fetch function holds its own reference, so a worker that is still
    // inside it when the test ends keeps the state alive.
    auto servidor = std::make_shared<Servidor>();
    // Whatever the test's end, no worker stays waiting on the server.
    const auto soltar = qScopeGuard([servidor] {
        {
            // The flag changes under the mutex, so a worker cannot check it, miss the notification
            // and then go to sleep. The lock ends before notify_all, leaving the mutex free for
            // the woken workers.
            const std::lock_guard<std::mutex> trava(servidor->mutex);
            servidor->solto = true;
        }
        servidor->liberado.notify_all();
    });
    QImage png(MapaTilesWidget::kTamanhoTile, MapaTilesWidget::kTamanhoTile, QImage::Format_RGB32);
    png.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open before the picture is saved, and the saving must come before the
    // lambda below, which copies bytes as they are at that moment.
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    // Each call counts itself in, records the highest number seen together, and blocks until
    // released. The wait gives the mutex up, so other calls can enter and be counted; after 20
    // seconds it answers anyway, so that a failed test cannot hang.
    MapaTilesWidget mapa(QStringLiteral("t/{z}/{x}/{y}"), [servidor, bytes](const QString&) {
        std::unique_lock<std::mutex> trava(servidor->mutex);
        servidor->maximo = std::max(servidor->maximo, ++servidor->emCurso);
        servidor->liberado.wait_for(trava, std::chrono::seconds(20), [&] { return servidor->solto; });
        --servidor->emCurso;
        return bytes;
    });
    mapa.resize(1024, 700);
    // Two places are enough for the map to choose its area and ask for tiles; the optional third
    // one is left empty.
    mapa.setPontos({-22.3145, -49.0600}, {-22.3250, -49.0700}, std::nullopt);
    mapa.show();
    const auto emCurso = [&] {
        const std::lock_guard<std::mutex> trava(servidor->mutex);
        return servidor->emCurso;
    };
    // Nobody has been released yet, so the count can only climb, and reaching the limit means
    // every allowed request is blocked at once.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return emCurso() == MapaTilesWidget::kPedidosSimultaneos; }));
    // Gives the map a chance to ask for more than it should before the maximum is read.
    QCoreApplication::processEvents();
    {
        const std::lock_guard<std::mutex> trava(servidor->mutex);
        EXPECT_EQ(servidor->maximo, MapaTilesWidget::kPedidosSimultaneos);
        servidor->solto = true;
    }
    servidor->liberado.notify_all();
    // With at most kPedidosSimultaneos requests at a time, more than twice that many loaded tiles
    // needs at least a third turn. The widget is sized large enough to want that many.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return mapa.tilesCarregados().size() > MapaTilesWidget::kPedidosSimultaneos * 2; }))
        << "the waiting tiles come after";
    // This lock lasts until the test's end. Locals are destroyed in reverse order, so it is
    // released before the scope guard declared above takes the same mutex.
    const std::lock_guard<std::mutex> trava(servidor->mutex);
    EXPECT_EQ(servidor->maximo, MapaTilesWidget::kPedidosSimultaneos);
}

// A picture larger than twice a tile is not decoded: the tile fails as any broken one.
TEST(MapaTilesWidgetTest, AnOversizedTileIsRefused) {
    // A valid PNG, so only its size can make the tile fail.
    QImage enorme(4096, 4096, QImage::Format_RGB32);
    enorme.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    enorme.save(&buffer, "PNG");
    MapaTilesWidget mapa(QStringLiteral("t/{z}/{x}/{y}"), [bytes](const QString&) { return bytes; });
    mapa.resize(300, 300);
    mapa.setPontos({-22.3145, -49.0600}, {-22.3250, -49.0700}, std::nullopt);
    mapa.show();
    ManualClock clock;
    // The clock has to move at each poll, or the waits between retries would never pass and no
    // tile would be given up.
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        clock.advance(100);
        return !mapa.tilesFalhos().isEmpty();
    }));
    EXPECT_TRUE(mapa.tilesCarregados().isEmpty());
}

}  // namespace geolocalizacao_page_test

namespace geolocalizacao_page_test {

// Stands in for the root route table: the driver-app settings and the map are plain pages that
// say they opened.
class RaizDeTeste : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        // Builds a page factory per route. The label carries the driver id it was opened with,
        // empty when the route gets none, and the object name is what the tests search for.
        const auto pagina = [](const char* nome) {
            return [nome](Injector&, const RouteArgs& args) -> QWidget* {
                auto* page = new QLabel(args.data.value(QStringLiteral("entregadorId")).toString());
                page->setObjectName(QString::fromLatin1(nome));
                return page;
            };
        };
        // Both paths must match the ones the flow opens, or no page would be found.
        return {ModuleRoute::child(QStringLiteral("/configuracoes/entregador_config_route/"), pagina("ConfiguracaoAberta")),
                ModuleRoute::child(QStringLiteral("/delivery/entregador_localizacao_route"), pagina("MapaAberto"))};
    }
};

// Following a delivery over the delivery screens of a window, against the stand-in route table.
class AcompanharEntregaTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        Modular::instance().start(std::make_shared<RaizDeTeste>());
    }
    // Undoes SetUp in reverse: the routes stop before the base fixture takes down the window they
    // opened over.
    void TearDown() override {
        ScreenTest::stopWatching();
        Modular::instance().stop();
        DialogScreenTest::TearDown();
    }
};

// Without a maps key (none, empty or blank) the notice opens instead of the map; "CONFIGURAR"
// opens the settings, and closing them closes the notice too.
TEST_F(AcompanharEntregaTest, WithoutAMapsKeyTheNoticeLeadsToTheSettings) {
    for (const std::optional<QString>& chave : {std::optional<QString>(), std::optional(QString()), std::optional(QStringLiteral("  "))}) {
        SCOPED_TRACE(chave ? ("key \"" + chave->toStdString() + "\"") : std::string("no key"));
        // A QCoro task starts running at once, so the notice can appear before the task is
        // awaited. It is kept so that the end of the flow can be awaited below.
        QCoro::Task<> fluxo = GeolocalizacaoPage::acompanhar(page(), chave, QStringLiteral("V-1"), endereco("Rua do Cliente"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Texto chave google maps")) != nullptr; }));
        EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Texto chave google maps"))->text(),
                  QStringLiteral("A chave de API do Google Maps não está configurada. Por favor, configure-a para continuar."));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("MapaAberto")), nullptr);
        ScreenTest::saveScreenshot(QStringLiteral("chave_google_maps_nao_configurada"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIGURAR")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfiguracaoAberta")) != nullptr; }));
        // Closes only the settings; the notice has to close by itself as the flow resumes. Each
        // pass must end with both gone, since the next one starts by waiting for the same notice.
        Navigator::instance().popRoute();
        ScreenTest::await(std::move(fluxo));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Texto chave google maps")), nullptr) << "the notice closed with the settings";
    }
}

TEST_F(AcompanharEntregaTest, WithAMapsKeyTheMapOpensForTheDriver) {
    QCoro::Task<> fluxo = GeolocalizacaoPage::acompanhar(page(), QStringLiteral("K1"), QStringLiteral("V-1"), endereco("Rua do Cliente"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("MapaAberto")) != nullptr; }));
    // The text proves that the driver id reached the route as its "entregadorId" argument.
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("MapaAberto"))->text(), QStringLiteral("V-1"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Texto chave google maps")), nullptr);
    // The page must close before the await, because the task finishes only after that.
    Navigator::instance().popRoute();
    ScreenTest::await(std::move(fluxo));
}

}  // namespace geolocalizacao_page_test
