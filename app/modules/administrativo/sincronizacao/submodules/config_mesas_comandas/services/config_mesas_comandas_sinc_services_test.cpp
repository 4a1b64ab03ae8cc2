#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/controllers/config_mesas_comandas_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/comanda_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/config_mesas_comandas_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/mesa_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "pkg_utils/utils/worker_pool.h"

namespace config_mesas_comandas_sinc_services_test {

class ConfigMesasComandasSincServicesTest : public MesasComandasNuvemTest {
public:
    static ConfigMesasComandasDto config(bool habilitado) {
        ConfigMesasComandasDto c;
        c.base = BaseDtoFields{QStringLiteral("cfg"), QDateTime(QDate(2026, 12, 1), QTime(8, 0)), {}, {}};
        c.habilitado = habilitado;
        c.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
        return c;
    }

    std::shared_ptr<MesaConfigSincService> mesas = std::make_shared<MesaConfigSincService>(std::make_shared<MesaConfigRepositoryLocal>());
    std::shared_ptr<ComandaConfigSincService> comandas =
        std::make_shared<ComandaConfigSincService>(std::make_shared<ComandaConfigRepositoryLocal>());
    // The application's state, as the root hands the downloaded setting to it.
    AppController app;
    std::function<void(const ConfigMesasComandasDto&)> aoReceber = [this](const ConfigMesasComandasDto& c) {
        app.setConfigMesasComandasDto(c);
    };
    std::shared_ptr<ConfigMesasComandasSincService> configs = std::make_shared<ConfigMesasComandasSincService>(
        std::make_shared<ConfigMesasComandasRepositoryLocal>(), [this](const ConfigMesasComandasDto& c) { aoReceber(c); });
};

// The setting this device already holds is not overwritten by a downloaded insert, yet the
// application takes the downloaded one as current; a failure to take it ends nothing.
TEST_F(ConfigMesasComandasSincServicesTest, EveryDownloadedSettingBecomesTheCurrentOneEvenWhenNothingIsStored) {
    ConfigMesasComandasDto local = config(false);
    ConfigMesasComandasRepositoryLocal().save(local, true);
    naNuvem(QStringLiteral("configMesasComandas"), ConfigMesasComandasContract(config(true), kOutro).toJson());

    configs->sincFromCloud(entrada(QStringLiteral("config_mesas_comandas"), QStringLiteral("cfg"), SincronizacaoDto::kInsert));
    EXPECT_FALSE(ConfigMesasComandasRepositoryLocal().get()->habilitado);
    ASSERT_TRUE(app.configMesasComandas().has_value());
    EXPECT_TRUE(app.configMesasComandas()->habilitado);
    EXPECT_EQ(app.configMesasComandas()->tipoAtendimento, EnumTipoAtendimentoConfig::comandas);

    aoReceber = [](const ConfigMesasComandasDto&) { throw AppException(QStringLiteral("Tela fechada.")); };
    EXPECT_NO_THROW(configs->sincFromCloud(
        entrada(QStringLiteral("config_mesas_comandas"), QStringLiteral("cfg"), SincronizacaoDto::kUpdate)));
    EXPECT_TRUE(ConfigMesasComandasRepositoryLocal().get()->habilitado);
}

// While the centralised base is active the settings screens' saves go through the entities'
// own sync services: a new record is posted, a changed or deleted one put, each with this
// device's id, and the central server's answer is what is stored.
TEST_F(ConfigMesasComandasSincServicesTest, TheSettingsServicesWriteThroughTheirSyncServices) {
    MesaConfigService mesaService(std::make_shared<MesaConfigRepositoryLocal>(), mesas);
    const MesaConfigDto mesa = mesaService.saveOrUpdate(MesaConfigDto(std::nullopt, 5));
    ComandaConfigService comandaService(std::make_shared<ComandaConfigRepositoryLocal>(), comandas);
    const ComandaConfigDto comanda = comandaService.saveOrUpdate(ComandaConfigDto(std::nullopt, 40));
    ConfigMesasComandasService configService(std::make_shared<ConfigMesasComandasRepositoryLocal>(), configs);
    ConfigMesasComandasDto nova = config(true);
    nova.base->dataHoraCriado = QDateTime();
    const ConfigMesasComandasDto salva = configService.saveOrUpdate(nova);
    configService.saveOrUpdate(salva);
    mesaService.deleteRecord(mesa);

    EXPECT_EQ(chamadas(), (QStringList{"POST mesaConfig", "POST comandaConfig", "POST configMesasComandas",
                                       "PUT configMesasComandas", "PUT mesaConfig"}));
    const std::vector<Json> mesasNaNuvem = naNuvem(QStringLiteral("mesaConfig"));
    ASSERT_EQ(mesasNaNuvem.size(), 1u);
    EXPECT_EQ(mesasNaNuvem[0].at("numero"), 5);
    EXPECT_EQ(mesasNaNuvem[0].at("idDispositivo"), kEste.toStdString());
    EXPECT_FALSE(mesasNaNuvem[0].at("dataHoraDeletado").is_null());
    EXPECT_EQ(naNuvem(QStringLiteral("comandaConfig"))[0].at("numero"), 40);
    EXPECT_EQ(naNuvem(QStringLiteral("configMesasComandas"))[0].at("habilitado"), true);
    // The central server stamps the last change; the local row keeps its answer.
    EXPECT_FALSE(comandaService.getByNumero(40)->base->dataHoraUltimaAlteracao.isNull());
    EXPECT_EQ(comanda.base->id, comandaService.getByNumero(40)->base->id);
}

// A shop that never saved the setting switches tables and tabs on from the settings screen
// while the centralised base is active: the screen's new setting is posted, not put (the
// central server has no such id yet and would refuse the save), and the next save puts it.
TEST_F(ConfigMesasComandasSincServicesTest, TheScreensFirstSaveOfTheSettingPostsItAndTheNextPutsIt) {
    ConfigMesasComandasController tela(
        std::make_shared<ConfigMesasComandasService>(std::make_shared<ConfigMesasComandasRepositoryLocal>(), configs),
        std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                                  std::make_shared<TaxaServicoRepositoryLocal>()));
    tela.load();
    tela.setHabilitado(true);
    tela.save();
    tela.setPedirLocalizacao(true);
    tela.save();

    EXPECT_EQ(chamadas(), (QStringList{"POST configMesasComandas", "PUT configMesasComandas"}));
    const std::vector<Json> naBase = naNuvem(QStringLiteral("configMesasComandas"));
    ASSERT_EQ(naBase.size(), 1u);
    EXPECT_EQ(naBase[0].at("habilitado"), true);
    EXPECT_EQ(naBase[0].at("pedirLocalizacaoComanda"), true);
    EXPECT_EQ(naBase[0].at("idDispositivo"), kEste.toStdString());
    const std::optional<ConfigMesasComandasDto> local = ConfigMesasComandasRepositoryLocal().get();
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->base->id, QString::fromStdString(naBase[0].at("id").get<std::string>()));
    EXPECT_TRUE(local->pedirLocalizacao);
}

// A table's id is one path segment however it reads, and a table the central server lacks is
// none; each table a download handled reaches the tables screen's listener.
TEST_F(ConfigMesasComandasSincServicesTest, TablesAreFetchedByAnEncodedIdAndToldToTheListenersWhenDownloaded) {
    const QString id = QStringLiteral("m 1#x?y");
    naNuvem(QStringLiteral("mesaConfig"),
            MesaConfigContract(MesaConfigDto(BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), {}, {}}, 9, true, 4),
                               kOutro)
                .toJson());
    const std::optional<MesaConfigDto> lida = mesas->getById(id);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->numero, 9);
    EXPECT_FALSE(mesas->getById(QStringLiteral("outra")).has_value());

    QList<MesaConfigDto> ouvidas;
    auto tela = mesas->salvas().listenSaved([&](const MesaConfigDto& mesa) { ouvidas << mesa; });
    mesas->sincFromCloud(entrada(QStringLiteral("mesa_config"), id, SincronizacaoDto::kInsert));
    ASSERT_EQ(ouvidas.size(), 1);
    EXPECT_TRUE(ouvidas[0].bloqueada);
    EXPECT_EQ(MesaConfigRepositoryLocal().getById(id)->versao, 4);
}

// The sync's cycle runs on a worker, and closing the application waits for it on the interface
// thread: a download there never waits for that thread. A table and the setting downloaded
// while it is busy are stored at once, and told to the screens still listening and to the
// application once it is free; a screen closed meanwhile hears nothing.
TEST_F(ConfigMesasComandasSincServicesTest, ADownloadOnAWorkerNeverWaitsForTheInterfaceThread) {
    const QString id = QStringLiteral("m1");
    naNuvem(QStringLiteral("mesaConfig"),
            MesaConfigContract(MesaConfigDto(BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), {}, {}}, 3, true, 2),
                               kOutro)
                .toJson());
    naNuvem(QStringLiteral("configMesasComandas"), ConfigMesasComandasContract(config(true), kOutro).toJson());
    QList<MesaConfigDto> aberta;
    QList<MesaConfigDto> fechada;
    auto telaAberta = mesas->salvas().listenSaved([&](const MesaConfigDto& mesa) { aberta << mesa; });
    auto telaFechada = mesas->salvas().listenSaved([&](const MesaConfigDto& mesa) { fechada << mesa; });

    QtConcurrent::run(workerPool(), [&] {
        mesas->sincFromCloud(entrada(QStringLiteral("mesa_config"), id, SincronizacaoDto::kInsert));
        configs->sincFromCloud(entrada(QStringLiteral("config_mesas_comandas"), QStringLiteral("cfg"), SincronizacaoDto::kInsert));
    }).waitForFinished();
    EXPECT_EQ(MesaConfigRepositoryLocal().getById(id)->numero, 3);
    EXPECT_TRUE(ConfigMesasComandasRepositoryLocal().get()->habilitado);
    EXPECT_TRUE(aberta.isEmpty());
    EXPECT_FALSE(app.configMesasComandas().has_value());

    telaFechada.reset();
    QCoreApplication::processEvents();
    ASSERT_EQ(aberta.size(), 1);
    EXPECT_TRUE(aberta[0].bloqueada);
    EXPECT_TRUE(fechada.isEmpty());
    ASSERT_TRUE(app.configMesasComandas().has_value());
    EXPECT_TRUE(app.configMesasComandas()->habilitado);
}

// A contract carries the device's id as the store holds it when the contract is built: the
// zero id until the device is registered.
TEST_F(ConfigMesasComandasSincServicesTest, AContractCarriesTheDeviceIdOfTheMomentItIsBuilt) {
    EXPECT_EQ(comandas->createContract(ComandaConfigDto()).idDispositivo(), kEste);
    store.setIdDispositivo(IBaseCentralizada::kIdDispositivoZero);
    EXPECT_EQ(comandas->createContract(ComandaConfigDto()).toJson().at("idDispositivo"),
              IBaseCentralizada::kIdDispositivoZero.toStdString());
    EXPECT_EQ(configs->createContract(std::nullopt).record(), std::nullopt);
}

}  // namespace config_mesas_comandas_sinc_services_test
