#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"
#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/app_exception_message.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"

namespace {

class PagamentoHubPreparoTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { PagamentoIntegradoConfigRepositoryLocal::create(b); }};
        return s;
    }

    std::optional<DadosEmpresaDto> empresa = [] {
        DadosEmpresaDto dados;
        dados.cpfCnpj = QStringLiteral("12345678000195");
        dados.nome = QStringLiteral("Mercado Exemplo");
        return std::optional<DadosEmpresaDto>(dados);
    }();
    std::shared_ptr<PagamentoIntegradoConfigService> config = std::make_shared<PagamentoIntegradoConfigService>(nullptr);
    PagamentoHub::Preparar preparar =
        PagamentoHubFactory::preparar(config, [this] { return empresa; }, QStringLiteral("3.1.0"));

    void SetUp() override {
        DatabaseTest::SetUp();
        usuario.set("caixa-loja");
        url.set("https://127.0.0.1:1/pagamento");
        chave.set(PagamentoHubServer::kChave);
        aesKey.set(PagamentoHubServer::kAesKey);
        aesIv.set(PagamentoHubServer::kAesIv);
    }

    ScopedEnvironmentVariable usuario{"USER"};
    ScopedEnvironmentVariable usuarioWindows{"USERNAME"};
    ScopedEnvironmentVariable usuarioLogin{"LOGNAME"};
    ScopedEnvironmentVariable home{"HOME"};
    ScopedEnvironmentVariable url{PagamentoHubOpcoes::kUrlSetting};
    ScopedEnvironmentVariable chave{DeploymentSettings::kPagamentoHubChave};
    ScopedEnvironmentVariable aesKey{DeploymentSettings::kPagamentoHubAesKey};
    ScopedEnvironmentVariable aesIv{DeploymentSettings::kPagamentoHubAesIv};
};

}  // namespace

TEST_F(PagamentoHubPreparoTest, TheFirstConnectionMakesTheDeviceIdentityAndLaterOnesKeepIt) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pagamento_integrado")), 0);
    const PagamentoHub::Preparo primeiro = preparar();
    EXPECT_EQ(primeiro.cliente.nome, QStringLiteral("caixa-loja")) << "without a centralised base, the user's name";
    EXPECT_EQ(primeiro.cliente.serial.size(), 36);
    EXPECT_EQ(primeiro.cliente.cpfCnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(primeiro.cliente.empresa, QStringLiteral("Mercado Exemplo"));
    EXPECT_EQ(primeiro.cliente.pdv.versao, QStringLiteral("3.1.0"));
    EXPECT_EQ(primeiro.opcoes.chave, QByteArray(PagamentoHubServer::kChave));

    const PagamentoHub::Preparo segundo = preparar();
    EXPECT_EQ(segundo.cliente.serial, primeiro.cliente.serial);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pagamento_integrado")), 1);
}

TEST_F(PagamentoHubPreparoTest, NoConnectionIsMadeWithoutWhatTheHubNeeds) {
    empresa->cpfCnpj = QStringLiteral("  ");
    EXPECT_EQ(appExceptionMessage([&] { preparar(); }), QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    empresa.reset();
    EXPECT_EQ(appExceptionMessage([&] { preparar(); }), QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));

    usuario.set({});
    usuarioWindows.set({});
    usuarioLogin.set({});
    // With no home folder either, nothing names the user.
    home.set({});
    db()->execute(QStringLiteral("DELETE FROM config_pagamento_integrado"));
    EXPECT_EQ(appExceptionMessage([&] { config->getOuCriar(); }), QStringLiteral("Informe o nome do dispositivo."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pagamento_integrado")), 0);
}
