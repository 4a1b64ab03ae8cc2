#pragma once

#include "app/app_schema.h"
#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"
#include "app/modules/aplicativo_vinculado/testdata/sinc_gravada.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/testdata/app_controller_fixture.h"
#include "testing/test_deployment_settings.h"

// Every table and trigger of the application, an application controller over them, a few
// cities and the settings controller of the NF-e screens.
class NfeConfigDatabaseTest : public AppControllerDatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        AppControllerDatabaseTest::SetUp();
        Batch triggers;
        SQFLiteHelper::habilitarTriggers(triggers, AppSchema::application());
        db()->commit(triggers);
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP'), ('go', 5208707, 'Goiânia', 'GO'), "
                      "('ce', 2304400, 'Fortaleza', 'CE')");
        services.nfeConfig = std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>(), nfeSinc);
        newController(services);
    }

    // The company, in the city `idCidade`.
    void empresa(const QString& idCidade, const QString& cnpj = QStringLiteral("12345678000195"),
                 const QString& logradouro = QStringLiteral("Rua das Flores"),
                 const QString& ie = QStringLiteral("123456")) {
        db()->execute("DELETE FROM dados_empresa");
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, nome, razao_social, cpf_cnpj, inscricao_estadual, "
                      "logradouro, numero, bairro, cep, id_cidade) VALUES ('e', 'Loja Teste', 'Loja Teste Ltda', ?, ?, ?, "
                      "'100', 'Centro', '01001-000', ?)",
                      {cnpj, ie, logradouro, idCidade});
    }

    void documento(int modelo, int serie, int numero) {
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, modelo, chave_acesso, serie, numero, data_hora_emissao, "
                      "cnf, valor_total, situacao, id_dispositivo) VALUES (?, ?, '', ?, ?, '2026-01-01T10:00:00', '1', "
                      "0, 1, 'd')",
                      {QStringLiteral("n%1-%2-%3").arg(modelo).arg(serie).arg(numero), QString::number(modelo), serie,
                       numero});
    }

    std::shared_ptr<NfeConfigController> novoController() {
        return std::make_shared<NfeConfigController>(
            services.nfeConfig, std::make_shared<NotaFiscalRepositoryLocal>(), *app, services.dadosEmpresa,
            services.appConfig, std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()),
            std::make_shared<InstituicaoFinanceiraService>(std::make_shared<InstituicaoFinanceiraRepositoryLocal>(), nullptr),
            std::make_shared<AutorizacaoObterXmlService>(std::make_shared<AutorizacaoObterXmlRepositoryLocal>()));
    }

    // What the settings' saves sent to the centralised base while it was active.
    std::shared_ptr<SincGravada<NfeConfigDto, INfeConfigSincService>> nfeSinc =
        std::make_shared<SincGravada<NfeConfigDto, INfeConfigSincService>>();
    AppController::Services services = localAppControllerServices();
};
