/*
 * Runs the start-up load against a local test database and counts how often it asks for the NCM
 * configuration to be initialized. Each load builds a new controller with new services and
 * repositories, so nothing but the database and the counting double carries over from one load to
 * the next. The test changes the rows between loads and reads the running count after each.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/primeiros_passos/controllers/primeiros_passos_controller.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// Stands in for the NCM service: it counts the initialization requests and ignores the fill
// requests, so no tax data is needed.
class NcmConfigServiceContado : public INcmConfigService {
public:
    void initializeData() override { ++inicializacoes; }
    void fillNcmConfig(const QString&) override {}
    // Atomic because the load can leave work on a worker thread, while the test reads the count
    // from its own.
    std::atomic<int> inicializacoes = 0;
};

class PrimeirosPassosControllerTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { CidadeRepositoryLocal::create(b); },
                           [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); },
                           [](Batch& b) { AppConfigRepositoryLocal().create(b); },
                           [](Batch& b) { AppConfigDefaultUfRepositoryLocal().create(b); },
                           [](Batch& b) { BaseCentralizadaRepositoryLocal().create(b); },
                           [](Batch& b) { OperadorRepositoryLocal().create(b); }};
        return s;
    }

    // Runs the start-up load to its end, the work it left on a worker included.
    void carregar() {
        // Without a WHERE clause this reaches every settings row. The text must equal what the
        // lambda passed last to the controller returns, so that the stored serial matches this
        // computer's.
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador'");
        // One repository instance serves both the company service and the settings service.
        const auto empresas = std::make_shared<DadosEmpresaRepositoryLocal>();
        PrimeirosPassosController controller(
            std::make_shared<DadosEmpresaService>(empresas),
            std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), empresas,
                                               std::make_shared<AppConfigDefaultUfRepositoryLocal>()),
            std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>()),
            std::make_shared<OperadorService>(std::make_shared<OperadorRepositoryLocal>()), ncm, std::make_shared<AberturaBancoDados>(), [] { return QStringLiteral("este-computador"); });
        // A fatal assertion in a helper ends only the helper: after a failed load the test body
        // still goes on to its expectations.
        ASSERT_TRUE(controller.load());
    }

    // GoogleTest builds a new fixture for each test, so the count starts at 0 there and then adds
    // up over the loads within it.
    std::shared_ptr<NcmConfigServiceContado> ncm = std::make_shared<NcmConfigServiceContado>();
};

TEST_F(PrimeirosPassosControllerTest, TheApproximateTaxTableIsFilledOnlyForACompanyWithACity) {
    carregar();
    EXPECT_EQ(ncm->inicializacoes, 0) << "no company";

    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '12345678000195', 'Loja')");
    carregar();
    EXPECT_EQ(ncm->inicializacoes, 0) << "a company without a city";

    db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                  "VALUES ('c1', 3550308, 'São Paulo', 'SP')");
    db()->execute("UPDATE dados_empresa SET id_cidade = 'c1'");
    carregar();
    // The count is cumulative: 0 after the first load, 0 after the second and 1 now, so the third
    // load alone made exactly one request.
    EXPECT_EQ(ncm->inicializacoes, 1);
}

}  // namespace
