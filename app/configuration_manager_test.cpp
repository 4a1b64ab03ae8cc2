/*
 * Runs ConfigurationManager with real services and local repositories against a test database,
 * with no mocks in between. The fixture creates the tables and holds one manager, while the tests
 * write through raw SQL or through a second set of services. The two sides meet only in the
 * database, so a value kept in memory by the manager's own services would show up as stale.
 */
#include <gtest/gtest.h>

#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/configuration_manager.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/test_deployment_settings.h"

namespace configuration_manager_test {

class ConfigurationManagerTest : public DatabaseTest {
protected:
    // The deployment settings are installed first, so they are already in place when the base
    // set-up runs.
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) {
            CidadeRepositoryLocal::create(batch);
            DadosEmpresaRepositoryLocal().create(batch);
            // Has to precede the UPDATE below, which needs the app_config table and, having no
            // WHERE, stamps whatever rows it holds by then.
            AppConfigRepositoryLocal().create(batch);
            AppConfigDefaultUfRepositoryLocal().create(batch);
            // Schema creation stores the computer's serial after the first row.
            batch.execute("UPDATE app_config SET serial_hardware = 'hw-1'");
            ConfiguracaoIFoodRepositoryLocal().create(batch);
            ConfiguracaoCatalogoRepositoryLocal().create(batch);
            ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal().create(batch);
            NfeConfigRepositoryLocal().create(batch);
            ConfiguracaoFiscalRepositoryLocal().create(batch);
            BaseCentralizadaRepositoryLocal().create(batch);
        }};
        return schema;
    }

    // Builds a new set on every call, in which the company service and the app config service
    // share one repository. The initialiser is positional, so its order must follow the members of
    // Services.
    static ConfigurationManager::Services services() {
        const auto dadosEmpresaRepository = std::make_shared<DadosEmpresaRepositoryLocal>();
        return {std::make_shared<DadosEmpresaService>(dadosEmpresaRepository),
                std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()),
                std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>()),
                std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), dadosEmpresaRepository,
                                                   std::make_shared<AppConfigDefaultUfRepositoryLocal>()),
                std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()),
                std::make_shared<ConfiguracaoFiscalService>(std::make_shared<ConfiguracaoFiscalRepositoryLocal>()),
                std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>())};
    }

    // Initialised while the fixture is constructed, which GoogleTest does before SetUp. Building
    // the services and the manager must therefore not need the database.
    ConfigurationManager config{services()};
};

TEST_F(ConfigurationManagerTest, EmptyTablesGiveNothingAndSeededOnesTheirRow) {
    EXPECT_FALSE(config.dadosEmpresa());
    EXPECT_FALSE(config.configuracaoIFood());
    EXPECT_FALSE(config.configuracaoCatalogo());
    EXPECT_FALSE(config.nfeConfig());
    // ASSERT rather than EXPECT, since the next line dereferences the optional and must not run on
    // an empty one. The records tested from here on come from rows the table creators put in.
    ASSERT_TRUE(config.configFiscal());
    EXPECT_EQ(config.configFiscal()->sitTribIcms->codigo, "500");
    ASSERT_TRUE(config.baseCentralizada());
    EXPECT_FALSE(config.baseCentralizada()->ativada);
    ASSERT_TRUE(config.appConfig());
    EXPECT_TRUE(config.appConfig()->appConfigDefaultUf);
}

// Each record is read again on every call: what was saved a moment before, even by
// another writer straight on the table, is what the next call gives.
TEST_F(ConfigurationManagerTest, EveryCallSeesTheLatestSave) {
    // Taken before the UPDATE, to compare ids afterwards: the code goes from the seeded 500 to 102
    // while the id stays, so it is the same row read again and not a new one.
    const auto first = config.configFiscal();
    db()->execute("UPDATE config_fiscal SET cst_icms = '102'");
    EXPECT_EQ(config.configFiscal()->sitTribIcms->codigo, "102");
    EXPECT_EQ(config.configFiscal()->base->id, first->base->id);

    // Raw SQL goes past the manager's services, so nothing in them is told of the change.
    db()->execute("UPDATE base_centralizada SET ativada = 1, id_empresa = 'emp'");
    EXPECT_TRUE(config.baseCentralizada()->ativada);
    EXPECT_EQ(config.baseCentralizada()->idEmpresa, "emp");

    db()->execute("UPDATE app_config SET exibir_produtos_pdv_em_grid = 0");
    EXPECT_FALSE(config.appConfig()->exibirProdutosPdvEmGrid);

    DadosEmpresaDto empresa;
    empresa.base = BaseDtoFields();
    empresa.nome = "Mercado Bom Preço";
    empresa.cpfCnpj = "123.456.789-09";
    // Saved through a separate set of services, not the manager's own instance, so the name can
    // reach config only by way of the database.
    services().dadosEmpresa->saveOrUpdate(empresa);
    EXPECT_EQ(config.dadosEmpresa()->nome, "Mercado Bom Preço");

    ConfiguracaoIFoodDto ifood;
    ifood.base = BaseDtoFields();
    ifood.accessToken = "a";
    ifood.refreshToken = "r";
    // The returned record replaces the local one, so the second save below starts from what the
    // first gave back instead of the blank base fields.
    ifood = services().configuracaoIFood->saveOrUpdate(ifood);
    // The test never set this flag, so true is what a new record gets without being asked. Saving
    // false next shows a real change.
    EXPECT_TRUE(config.configuracaoIFood()->iFoodHabilitado);
    ifood.iFoodHabilitado = false;
    services().configuracaoIFood->saveOrUpdate(ifood);
    EXPECT_FALSE(config.configuracaoIFood()->iFoodHabilitado);

    ConfiguracaoCatalogoDto catalogo;
    catalogo.base = BaseDtoFields();
    catalogo.corPrimariaLightMode = "ff000000";
    catalogo.corPrimariaDarkMode = "ffffffff";
    services().configuracaoCatalogo->saveOrUpdate(catalogo);
    // Left unset above, the flag reads false first, so the true after the raw UPDATE can only come
    // from a new read.
    EXPECT_FALSE(config.configuracaoCatalogo()->habilitado);
    db()->execute("UPDATE config_catalogo SET catalogo_habilitado = 1");
    EXPECT_TRUE(config.configuracaoCatalogo()->habilitado);
}

TEST_F(ConfigurationManagerTest, EveryServiceIsRequired) {
    using Member = std::function<void(ConfigurationManager::Services&)>;
    // One entry for each member of Services; a service added there needs its own entry here to be
    // covered.
    const std::vector<Member> withoutOne = {
        [](auto& s) { s.dadosEmpresa.reset(); },   [](auto& s) { s.configuracaoIFood.reset(); },
        [](auto& s) { s.configuracaoCatalogo.reset(); }, [](auto& s) { s.appConfig.reset(); },
        [](auto& s) { s.nfeConfig.reset(); },      [](auto& s) { s.configFiscal.reset(); },
        [](auto& s) { s.baseCentralizada.reset(); },
    };
    for (const Member& remove : withoutOne) {
        // A fresh set for each turn keeps the earlier removals out, so exactly one pointer is null
        // and the other six cannot cause the throw.
        ConfigurationManager::Services s = services();
        remove(s);
        // Accepts an exception of any type; the name carried by the error is not checked.
        EXPECT_ANY_THROW(ConfigurationManager{s});
    }
}

}  // namespace configuration_manager_test
