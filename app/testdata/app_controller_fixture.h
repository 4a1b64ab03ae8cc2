#pragma once

#include <memory>

#include "app/app_controller.h"
#include "app/app_table_creators.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/shared/sqflite/sqflite_schema.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

// The application controller's services over the local repositories, so that a controller made
// from them reads and writes the test's database. The permissions, the sales, the screen lock and
// the device information are left for the test to give; without them the controller uses none or
// this platform's.
inline AppController::Services localAppControllerServices() {
    AppController::Services services;
    const auto dadosEmpresaRepository = std::make_shared<DadosEmpresaRepositoryLocal>();
    services.appConfig = std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(),
                                                            dadosEmpresaRepository,
                                                            std::make_shared<AppConfigDefaultUfRepositoryLocal>());
    services.nfeConfig = std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>());
    services.dadosEmpresa = std::make_shared<DadosEmpresaService>(dadosEmpresaRepository);
    services.baseCentralizada =
        std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>());
    services.configuracaoIFood =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    services.configuracaoFiscal =
        std::make_shared<ConfiguracaoFiscalService>(std::make_shared<ConfiguracaoFiscalRepositoryLocal>());
    services.configuracaoCatalogo =
        std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    services.pagamentoIntegradoConfig = std::make_shared<PagamentoIntegradoConfigService>(nullptr);
    return services;
}

// A real database file holding every table of the application, as a new installation makes it,
// and the application controller a test makes over it.
class AppControllerDatabaseTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = AppTableCreators::all();
        // A complete new file stores the computer's serial after the settings row.
        s.tableCreators.push_back([](Batch& b) { b.execute("UPDATE app_config SET serial_hardware = 'hw-1'"); });
        return s;
    }

    void TearDown() override {
        app.reset();
        DatabaseTest::TearDown();
    }

    // Replaces the test's controller with one over `services`.
    AppController& newController(AppController::Services services) {
        app = std::make_unique<AppController>(std::move(services));
        return *app;
    }

    std::unique_ptr<AppController> app;
};
