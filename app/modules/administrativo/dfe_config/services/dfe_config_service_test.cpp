#include "app/modules/administrativo/dfe_config/services/dfe_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/dfe_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace dfe_config_service_test {

class DfeConfigServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("dfeconfig"), QStringLiteral("config_dfe")); });
    }

    std::vector<Json> naNuvem() {
        std::vector<Json> estados;
        base.withStore([&](FakeCentralizedBaseStore& s) { estados = s.records(QStringLiteral("dfeconfig")); });
        return estados;
    }

    ManualClock relogio;
    std::shared_ptr<DfeConfigRepositoryLocal> repositorio = std::make_shared<DfeConfigRepositoryLocal>();
    DfeConfigService service{repositorio, std::make_shared<DfeConfigSincService>(repositorio)};
};

// Off the centralised base the state is this device's: a first read creates it (no NSU, the
// next query allowed from now on), the next reads find it.
TEST_F(DfeConfigServiceTest, TheFirstLocalReadCreatesTheStateFromTheStart) {
    store.setAtivada(false);
    const DfeConfigDto criado = service.getConfig();
    EXPECT_EQ(criado.ultNSU, 0);
    EXPECT_EQ(criado.maxNSU, 0);
    EXPECT_EQ(criado.dataHoraProximaConsulta, relogio.now());
    EXPECT_FALSE(criado.podeConsultar()) << "allowed only once its time has passed";
    relogio.advance(1);
    EXPECT_TRUE(criado.podeConsultar());
    EXPECT_EQ(service.getConfig().base->id, criado.base->id);
    EXPECT_EQ(linhas(QStringLiteral("config_dfe")), 1);
    EXPECT_TRUE(naNuvem().empty());
}

// On the centralised base the shared state is the one read, and stored here as it came; a
// base without one gets a first state, there first.
TEST_F(DfeConfigServiceTest, TheCloudsStateIsReadAndStoredHereOrCreatedThereFirst) {
    const DfeConfigDto criado = service.getConfigCloud();
    ASSERT_EQ(naNuvem().size(), 1u);
    EXPECT_EQ(QString::fromStdString(naNuvem().front().at("id").get<std::string>()), criado.base->id);
    EXPECT_EQ(linhas(QStringLiteral("config_dfe")), 1);

    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(10); });
    const DfeConfigDto lido = service.getConfigCloud();
    EXPECT_EQ(lido.base->id, criado.base->id);
    EXPECT_EQ(lido.dataHoraProximaConsulta, relogio.now().addSecs(50 * 60));
    EXPECT_FALSE(lido.podeConsultar());
    EXPECT_EQ(repositorio->get()->dataHoraProximaConsulta, lido.dataHoraProximaConsulta);
    EXPECT_EQ(linhas(QStringLiteral("config_dfe")), 1);

    base.withStore([](FakeCentralizedBaseStore& s) { s.setDfeConsultadaPorOutroDispositivo(61); });
    EXPECT_TRUE(service.getConfigCloud().podeConsultar());
}

// A device that kept a state of its own before the centralised base was switched on ends with
// the base's state alone, whether the base had one or makes its first: a second row would leave
// a local read on whichever comes first.
TEST_F(DfeConfigServiceTest, TheCloudsStateReplacesAStateOfAnotherIdHere) {
    for (const bool baseTemEstado : {true, false}) {
        SCOPED_TRACE(baseTemEstado ? "the base has one" : "the base has none");
        base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("dfeconfig")); });
        if (baseTemEstado) service.getConfigCloud();
        db()->execute("DELETE FROM config_dfe");
        store.setAtivada(false);
        DfeConfigDto local = DfeConfigService::novo();
        local.ultNSU = 900;
        service.saveOrUpdate(local);
        store.setAtivada(true);

        const DfeConfigDto lido = service.getConfigCloud();
        EXPECT_NE(lido.base->id, local.base->id);
        EXPECT_EQ(linhas(QStringLiteral("config_dfe")), 1);
        EXPECT_EQ(repositorio->get()->base->id, lido.base->id);
        EXPECT_EQ(repositorio->get()->ultNSU, 0);
    }
}

// A save goes to the centralised base before the local transaction: refused there, nothing
// changes here.
TEST_F(DfeConfigServiceTest, ASaveTheCloudRefusesLeavesTheLocalStateAsItWas) {
    DfeConfigDto estado = service.getConfigCloud();
    estado.ultNSU = 57;
    estado.maxNSU = 57;
    estado.adicionarMinutosProximaConsulta();
    base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("dfeconfig"), {FakeCentralizedBaseStore::jsonAnswer(500, Json::object())});
    EXPECT_THROW(service.saveOrUpdate(estado), AppException);
    EXPECT_EQ(repositorio->get()->ultNSU, 0);

    const DfeConfigDto salvo = service.saveOrUpdate(estado);
    EXPECT_EQ(salvo.ultNSU, 57);
    EXPECT_EQ(repositorio->get()->maxNSU, 57);
    EXPECT_EQ(naNuvem().front().at("ultNSU").get<qint64>(), 57);
}

}  // namespace dfe_config_service_test
