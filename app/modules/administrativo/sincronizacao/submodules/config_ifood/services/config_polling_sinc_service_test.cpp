/*
 * Drives the settings and driver sync services from a feed entry to the poller they control, with
 * a fake centralised base, the local repositories and a clock moved by hand. A test first puts a
 * record on the fake base, then passes an entry naming it to sincFromCloud, and finally looks at
 * the stored row and at whether the poller runs. For settings, a start shows only after the clock
 * has been advanced by the delay, while a stop shows at once. The last test goes the other way,
 * from a local save to the request sent and the row stored from the answer.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/services/polling_catalogo_online_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/services/config_dorvak_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/configuracao_ifood_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/services/config_rovix_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/entregador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"
#include "app/modules/rovix/services/polling_rovix_service.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace config_polling_sinc_service_test {

using Json = nlohmann::ordered_json;

// Settings downloaded from the centralised base move their channel's poller: to this device
// 5 seconds later, away from it at once.
class ConfigPollingSincTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // Each end point is paired with the entity name that feed entries use for it; the entries
        // below must use these same names.
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesIFood"), QStringLiteral("config_ifood"));
            s.serveEntity(QStringLiteral("ConfigRovix"), QStringLiteral("config_rovix"));
            s.serveEntity(QStringLiteral("ConfigDorvak"), QStringLiteral("config_dorvak"));
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
            s.serveEntity(QStringLiteral("entregador"), QStringLiteral("entregador"));
        });
    }

    // Makes a feed entry for an update that came from another device. It carries only the entity's
    // name and id, not the record, so the record must already be on the fake base when the entry
    // is processed.
    static SincronizacaoContract entrada(const QString& nomeEntidade, const QString& id) {
        SincronizacaoDto change;
        change.base = BaseDtoFields{QStringLiteral("1"), {}, {}, {}};
        change.nomeEntidade = nomeEntidade;
        change.idEntidade = id;
        change.operacao = SincronizacaoDto::kUpdate;
        Json json = SincronizacaoContract(change, QString()).toJson();
        // The origin is set in the JSON, between writing and reading, so that the entry counts as
        // another device's change and not as this one's own.
        json["idDispositivo"] = kOutro.toStdString();
        // Starts without a record; fromJson supplies it.
        SincronizacaoContract contract(std::nullopt, kEste);
        contract.fromJson(json);
        return contract;
    }
    void naNuvem(const QString& endPoint, const Json& record) {
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(endPoint, record); });
    }
    // The marketplace settings on the centralised base, polled by `polling`.
    void ifoodNaNuvem(const QString& polling) {
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields{QStringLiteral("ifood"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
        config.accessToken = QStringLiteral("acesso");
        config.refreshToken = QStringLiteral("renovacao");
        config.idDispositivoPolling = polling;
        naNuvem(QStringLiteral("ConfiguracoesIFood"), ConfiguracaoIFoodContract(config, kOutro).toJson());
    }
    // The tax-data settings as the centralised base holds them, enabled, polled by `polling`.
    static Json dorvakNaNuvem(const QString& polling) {
        // Written out by hand rather than through the contract, so tests can remove or spoil
        // single keys before storing it.
        return Json{{"id", "dorvak"},
                    {"dataHoraCriado", "2026-12-01T07:00:00.000"},
                    {"dataHoraDeletado", nullptr},
                    {"idDispositivo", nullptr},
                    {"habilitado", true},
                    {"token", Encrypt::encrypt(QStringLiteral("tok-1")).toStdString()},
                    {"idDispositivoPolling", polling.toStdString()}};
    }
    // The record is stored before the entry is handled, because the service fetches it by the
    // entry's id.
    void baixarIFood(const QString& polling) {
        ifoodNaNuvem(polling);
        ifood.sincFromCloud(entrada(QStringLiteral("config_ifood"), QStringLiteral("ifood")));
    }

    // The start delay runs on this clock, so a test steps over five seconds with advance instead
    // of waiting.
    ManualClock relogio;
    PollingIFoodService pollingIFood;
    // Declared after the clock and the poller: members are destroyed in reverse order, so the
    // poller that the callback points to outlives the service.
    ConfiguracaoIFoodSincService ifood{std::make_shared<ConfiguracaoIFoodRepositoryLocal>(),
                                       [this]() -> Polling* { return &pollingIFood; }};
};

TEST_F(ConfigPollingSincTest, SettingsNamingThisDeviceStartItsPollerFiveSecondsLaterAndAnotherDeviceStopsItAtOnce) {
    baixarIFood(kEste);
    // A new repository object sees the row the service saved, as all of them work on the same
    // local database.
    EXPECT_TRUE(ConfiguracaoIFoodRepositoryLocal().get()) << "the settings are stored before the poller moves";
    EXPECT_TRUE(pollingIFood.stopped());
    // With a delay of 5000 ms the poller is still stopped after 4999 ms, and the one millisecond
    // added next starts it.
    relogio.advance(TrocaPolling::kAtrasoInicioMs - 1);
    EXPECT_TRUE(pollingIFood.stopped());
    relogio.advance(1);
    EXPECT_FALSE(pollingIFood.stopped());

    // The same settings again leave the running poller as it is.
    baixarIFood(kEste);
    // The whole delay passes again before the check, so a stop that was not followed by a start
    // would show.
    relogio.advance(TrocaPolling::kAtrasoInicioMs);
    EXPECT_FALSE(pollingIFood.stopped());

    baixarIFood(kOutro);
    // The clock is not advanced before this check, which is what proves that the stop does not
    // wait.
    EXPECT_TRUE(pollingIFood.stopped()) << "another device's duty stops this one's poller at once";
    EXPECT_EQ(ConfiguracaoIFoodRepositoryLocal().get()->idDispositivoPolling, kOutro);
}

TEST_F(ConfigPollingSincTest, AStopWithinTheFiveSecondsCancelsTheStart) {
    baixarIFood(kEste);
    // At 2000 ms the start is still 3000 ms away when the other device takes over.
    relogio.advance(2000);
    baixarIFood(kOutro);
    // Goes on to 12000 ms, well past the 5000 ms at which the first start was due; had it stayed
    // pending, the poller would be running.
    relogio.advance(TrocaPolling::kAtrasoInicioMs * 2);
    EXPECT_TRUE(pollingIFood.stopped());

    // A later change back to this device starts it on its own 5 seconds.
    baixarIFood(kEste);
    relogio.advance(TrocaPolling::kAtrasoInicioMs);
    EXPECT_FALSE(pollingIFood.stopped());
}

// The catalogue's opening hours arrive with it, one of them without its opening time.
TEST_F(ConfigPollingSincTest, ACatalogueIsStoredWithItsHoursAndStartsItsPollerHere) {
    // Declared before the service, whose callback refers to it.
    PollingCatalogoOnlineService pollingCatalogo;
    CatalogoOnlineSincService catalogo(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                       [&]() -> Polling* { return &pollingCatalogo; });
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields{QStringLiteral("cat"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    config.habilitado = true;
    config.subdominio = QStringLiteral("padaria");
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    config.idDispositivoPolling = kEste;
    CatalogoHorarioAtendimentoDto horario;
    horario.base = BaseDtoFields{QStringLiteral("h1"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    horario.idConfiguracaoCatalogo = QStringLiteral("cat");
    horario.diaDaSemana = EnumDiaAtendimento::domingo;
    // Only the closing time is set; the opening time stays empty.
    horario.fim = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("12:00-03:00"));
    config.horarios = QList<CatalogoHorarioAtendimentoDto>{horario};
    Json json = ConfigCatalogoContract(config, kOutro).toJson();
    // Removes the key itself, so the reading meets an hour with no opening time at all, whatever
    // toJson writes for an empty one.
    json["horarios"][0].erase("inicio");
    naNuvem(QStringLiteral("ConfiguracoesCatalogo"), json);

    catalogo.sincFromCloud(entrada(QStringLiteral("config_catalogo"), QStringLiteral("cat")));
    const std::optional<ConfiguracaoCatalogoDto> guardado = ConfiguracaoCatalogoRepositoryLocal().get();
    ASSERT_TRUE(guardado);
    EXPECT_EQ(guardado->subdominio, QStringLiteral("padaria"));
    EXPECT_EQ(guardado->idDispositivoPolling, kEste);
    ASSERT_EQ(guardado->horarios->size(), 1);
    // The missing opening time stays unset in storage and does not keep the hour or the catalogue
    // from being saved.
    EXPECT_FALSE(guardado->horarios->at(0).inicio);
    // The zone offset survives the trip through JSON and the local table.
    EXPECT_EQ(guardado->horarios->at(0).fim->toString(), QStringLiteral("12:00-03:00"));
    // The record is stored by now, but the start is still waiting for its delay.
    EXPECT_TRUE(pollingCatalogo.stopped());
    relogio.advance(TrocaPolling::kAtrasoInicioMs);
    EXPECT_FALSE(pollingCatalogo.stopped());
}

// The driver-app settings move its poller too; on this device it starts only while a stored
// driver is linked to the app and has it switched on, as every start of it.
TEST_F(ConfigPollingSincTest, DriverAppSettingsMoveItsPollerWhichStartsOnlyForALinkedDriver) {
    PollingRovixService pollingRovix;
    QList<EntregadorConfigDto> entregadores;
    // The second callback returns the list as it is when called, so a test can change entregadores
    // after the service is built.
    ConfigRovixSincService rovix(std::make_shared<RovixRepositoryLocal>(), [&] { return &pollingRovix; },
                                 [&] { return entregadores; });
    // idDispositivoPolling is left out here; baixar sets or removes it for each download.
    Json config{{"id", "rovix"},          {"dataHoraCriado", "2026-12-01T07:00:00.000"},
                {"dataHoraDeletado", nullptr}, {"dataHoraUltimaAlteracao", nullptr},
                {"apiKeyGoogleMaps", nullptr}, {"rovixHabilitado", true},
                {"enviarLinkHabilitado", false}, {"idDispositivo", kOutro.toStdString()}};
    // Downloads the settings and then lets the start delay pass, so the checks after it see the
    // settled state, whether started or stopped.
    const auto baixar = [&](const std::optional<QString>& polling) {
        if (polling)
            config["idDispositivoPolling"] = polling->toStdString();
        else
            config.erase("idDispositivoPolling");
        naNuvem(QStringLiteral("ConfigRovix"), config);
        rovix.sincFromCloud(entrada(QStringLiteral("config_rovix"), QStringLiteral("rovix")));
        relogio.advance(TrocaPolling::kAtrasoInicioMs);
    };
    // Started directly, without settings or drivers, so that the download has a running poller to
    // stop.
    pollingRovix.start();
    baixar(std::nullopt);
    EXPECT_TRUE(pollingRovix.stopped()) << "settings naming no device stop it";
    const std::optional<RovixDto> guardada = RovixRepositoryLocal().get();
    ASSERT_TRUE(guardada);
    EXPECT_TRUE(guardada->rovixHabilitado);
    // A missing polling device does not stop the record from being stored; it is kept as empty
    // text.
    EXPECT_TRUE(guardada->idDispositivoPolling.isEmpty());

    EntregadorConfigDto ana;
    ana.nome = QStringLiteral("Ana");
    ana.appEntregadorIdVinculacao = QStringLiteral("V-1");
    ana.rovixHabilitado = true;
    // Same link as the first driver but with the app switched off, so a link alone is shown not to
    // be enough.
    EntregadorConfigDto semApp = ana;
    semApp.rovixHabilitado = false;
    const struct {
        const char* nome;
        QList<EntregadorConfigDto> entregadores;
        bool roda;
    } casos[] = {{"no driver", {}, false}, {"a linked driver with the app off", {semApp}, false}, {"a linked driver", {ana}, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Stopped before each case, so a running poller can only come from this case's download.
        pollingRovix.stop();
        entregadores = caso.entregadores;
        // The settings name this device in each case; only the driver list differs, and with it
        // the outcome.
        baixar(kEste);
        EXPECT_EQ(!pollingRovix.stopped(), caso.roda);
    }
}

// Drivers downloaded from the feed move the driver-app poller as a local change of them does:
// the first linked driver starts it, the last one unlinked, switched off or deleted stops it.
TEST_F(ConfigPollingSincTest, DriversFromTheFeedStartAndStopTheDriverAppPoller) {
    PollingRovixService pollingRovix;
    // The service hands over the driver list after a download, and iniciar both starts and stops
    // the poller from it. No start delay applies here, so the test never advances the clock.
    EntregadorSincService entregadores(std::make_shared<EntregadorRepositoryLocal>(),
                                       [&](const QList<EntregadorConfigDto>& todos) { pollingRovix.iniciar(todos); });
    EntregadorConfigDto ana;
    ana.base = BaseDtoFields{QStringLiteral("e-ana"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    ana.nome = QStringLiteral("Ana");
    // The cases are steps on one stored driver and depend on their order: each one that expects a
    // stop follows one that left the poller running, apart from the first.
    const struct {
        const char* nome;
        QString vinculacao;
        bool rovixHabilitado;
        bool excluido;
        bool roda;
    } casos[] = {{"registered", QString(), false, false, false},
                 {"linked, the app on", QStringLiteral("V-1"), true, false, true},
                 {"the app off", QStringLiteral("V-1"), false, false, false},
                 {"on again", QStringLiteral("V-1"), true, false, true},
                 {"unlinked", QString(), true, false, false},
                 {"linked again", QStringLiteral("V-1"), true, false, true},
                 {"deleted", QStringLiteral("V-1"), true, true, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ana.appEntregadorIdVinculacao = caso.vinculacao;
        ana.rovixHabilitado = caso.rovixHabilitado;
        // A deletion arrives as a record with a deletion time, and an empty time marks the driver
        // as present.
        ana.base->dataHoraDeletado = caso.excluido ? QDateTime(QDate(2026, 12, 2), QTime(8, 0)) : QDateTime();
        naNuvem(QStringLiteral("entregador"), EntregadorContract(ana, kOutro).toJson());
        entregadores.sincFromCloud(entrada(QStringLiteral("entregador"), QStringLiteral("e-ana")));
        // The driver must still be found after its deletion, with its link kept, so it is the
        // deletion time and not a lost link that stops the poller.
        EXPECT_EQ(EntregadorRepositoryLocal().getById(QStringLiteral("e-ana"), true)->appEntregadorIdVinculacao, caso.vinculacao);
        // Both a link and the switch are needed: V-1 with the app off does not run, nor does the
        // app on without a link.
        EXPECT_EQ(!pollingRovix.stopped(), caso.roda);
    }
}

TEST_F(ConfigPollingSincTest, TaxDataSettingsSetTheSwitchAndTheTokenAndMoveThePollerWithTheRecord) {
    // The callbacks only note their calls, so the lists show how often and with what value the
    // application was told.
    QList<bool> habilitados;
    QList<std::optional<QString>> tokens;
    QList<QString> inicios;
    int paradas = 0;
    ConfigDorvakSincService::Aplicacao aplicacao;
    aplicacao.setHabilitado = [&](bool h) { habilitados << h; };
    aplicacao.setToken = [&](const std::optional<QString>& t) { tokens << t; };
    aplicacao.iniciarPolling = [&](const ConfigDorvakDto& c) { inicios << c.base->id; };
    aplicacao.pararPolling = [&] { ++paradas; };
    ConfigDorvakSincService dorvak(std::make_shared<ConfigDorvakRepositoryLocal>(), aplicacao);

    Json config = dorvakNaNuvem(kEste);
    naNuvem(QStringLiteral("ConfigDorvak"), config);
    dorvak.sincFromCloud(entrada(QStringLiteral("config_dorvak"), QStringLiteral("dorvak")));
    EXPECT_EQ(habilitados, QList<bool>{true});
    EXPECT_EQ(tokens, (QList<std::optional<QString>>{QStringLiteral("tok-1")}));
    // The switch and the token are already applied, but the poller's start waits for the delay.
    EXPECT_TRUE(inicios.isEmpty());
    relogio.advance(TrocaPolling::kAtrasoInicioMs);
    // The start receives the downloaded record itself, recognised here by its id.
    EXPECT_EQ(inicios, QList<QString>{QStringLiteral("dorvak")});
    EXPECT_EQ(ConfigDorvakRepositoryLocal().get()->token, QStringLiteral("tok-1"));

    // Disabled, without a token, on another device: the switch off, no token, the poller stopped.
    config["habilitado"] = false;
    // An absent token is passed on as none, so the application drops the earlier tok-1 instead of
    // keeping it.
    config.erase("token");
    config["idDispositivoPolling"] = kOutro.toStdString();
    naNuvem(QStringLiteral("ConfigDorvak"), config);
    dorvak.sincFromCloud(entrada(QStringLiteral("config_dorvak"), QStringLiteral("dorvak")));
    EXPECT_EQ(habilitados, (QList<bool>{true, false}));
    EXPECT_EQ(tokens.last(), std::nullopt);
    // One stop over both downloads: the second names another device, and its stop needs no clock
    // advance.
    EXPECT_EQ(paradas, 1);
    EXPECT_FALSE(ConfigDorvakRepositoryLocal().get()->token);
}

// A token that is not an Encrypt text (one written in clear, or cut short) fails the entry like
// any unreadable record: the stored settings, the application and the poller stay as they were,
// and the engine reads the entry again on its next cycle.
TEST_F(ConfigPollingSincTest, TaxDataSettingsWithAnUnreadableTokenChangeNothing) {
    QList<std::optional<QString>> tokens;
    int paradas = 0;
    // The callbacks left unset are skipped, as the service tests each one before calling it.
    ConfigDorvakSincService::Aplicacao aplicacao;
    aplicacao.setToken = [&](const std::optional<QString>& t) { tokens << t; };
    aplicacao.pararPolling = [&] { ++paradas; };
    ConfigDorvakSincService dorvak(std::make_shared<ConfigDorvakRepositoryLocal>(), aplicacao);
    // Naming another device makes this first, readable download call the stop at once, which gives
    // a count to compare with later.
    Json config = dorvakNaNuvem(kOutro);
    naNuvem(QStringLiteral("ConfigDorvak"), config);
    dorvak.sincFromCloud(entrada(QStringLiteral("config_dorvak"), QStringLiteral("dorvak")));
    ASSERT_EQ(paradas, 1);

    // The first 8 characters of a real encrypted text, so it begins correctly but cannot be read
    // to its end.
    const std::string cortado = Encrypt::encrypt(QStringLiteral("tok-2")).toStdString().substr(0, 8);
    for (const std::string& ruim : {std::string("tok-2"), cortado}) {
        config["token"] = ruim;
        // The switch is changed as well, so saving any part of the failed record would show in the
        // stored row.
        config["habilitado"] = false;
        naNuvem(QStringLiteral("ConfigDorvak"), config);
        // The failure comes while the record is being read, before the save and before
        // depoisDeSalvar, so nothing is left half applied.
        EXPECT_THROW(dorvak.sincFromCloud(entrada(QStringLiteral("config_dorvak"), QStringLiteral("dorvak"))),
                     FormatException)
            << ruim;
        const ConfigDorvakDto guardada = *ConfigDorvakRepositoryLocal().get();
        EXPECT_EQ(guardada.token, QStringLiteral("tok-1")) << ruim;
        EXPECT_TRUE(guardada.habilitado) << ruim;
    }
    // Still the one token and the one stop from the first download; the two failed ones added
    // none.
    EXPECT_EQ(tokens.size(), 1);
    EXPECT_EQ(paradas, 1);
}

// While the centralised base is active the settings screens' saves reach it first.
TEST_F(ConfigPollingSincTest, SavedSettingsArePostedAndStoredAsTheCentralisedBaseAnswered) {
    // The callback gives no poller, as this test looks only at what is sent and stored.
    ConfiguracaoIFoodService ifoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>(),
                                          std::make_shared<ConfiguracaoIFoodSincService>(
                                              std::make_shared<ConfiguracaoIFoodRepositoryLocal>(), [] { return nullptr; }));
    ConfiguracaoIFoodDto config;
    // New, as a settings page makes it: an id and no creation time.
    config.base = BaseDtoFields{QStringLiteral("ifood"), {}, {}, {}};
    config.accessToken = QStringLiteral("acesso");
    config.refreshToken = QStringLiteral("renovacao");
    ifoodService.saveOrUpdate(config);
    // The DTO was saved without a last-change time, so the one found in storage came with the
    // base's answer and not from the caller.
    EXPECT_FALSE(ConfiguracaoIFoodRepositoryLocal().get()->base->dataHoraUltimaAlteracao.isNull());

    auto dorvakRepositorio = std::make_shared<ConfigDorvakRepositoryLocal>();
    // An empty Aplicacao is valid: saving works the same with no switch, token or poller callbacks
    // to run.
    ConfigDorvakService dorvakService(dorvakRepositorio,
                                      std::make_shared<ConfigDorvakSincService>(dorvakRepositorio,
                                                                                ConfigDorvakSincService::Aplicacao{}));
    ConfigDorvakDto dorvak;
    dorvak.base = BaseDtoFields{QStringLiteral("dorvak"), {}, {}, {}};
    dorvak.habilitado = true;
    dorvak.token = QStringLiteral("tok");
    dorvakService.saveOrUpdate(dorvak);
    // One request for each save, in the order of the saves; a record without a creation time goes
    // out as a POST.
    EXPECT_EQ(chamadas(), (QStringList{"POST ConfiguracoesIFood", "POST ConfigDorvak"}));
    std::vector<Json> naBase;
    // The records are copied out, so the checks run after the store callback has ended.
    base.withStore([&](FakeCentralizedBaseStore& s) { naBase = s.records(QStringLiteral("ConfigDorvak")); });
    ASSERT_EQ(naBase.size(), 1u);
    // As the settings table holds it, never in clear.
    EXPECT_EQ(naBase.front().at("token"), Encrypt::encrypt(QStringLiteral("tok")).toStdString());
    // The DTO does not carry the sending device; the sync service adds this device's id when it
    // builds the contract.
    EXPECT_EQ(naBase.front().at("idDispositivo"), kEste.toStdString());
}

}  // namespace config_polling_sinc_service_test
