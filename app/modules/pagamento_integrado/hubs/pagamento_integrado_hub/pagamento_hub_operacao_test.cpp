/*
 * Runs the factory's preparation callback against a test database and environment variables, and
 * inspects the values it would hand to a connection without opening one. The fixture gives out its
 * identity through that callback, so a test changes a field and calls preparar() again to see the
 * effect. The device name takes a second path: it comes from the stored config record once there
 * is one.
 */
#include <gtest/gtest.h>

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
        // The config table is the only one the tests need; the record counts below query it.
        s.tableCreators = {[](Batch& b) { PagamentoIntegradoConfigRepositoryLocal::create(b); }};
        return s;
    }

    ClienteHubDto identidade = [] {
        ClienteHubDto cliente;
        cliente.nome = QStringLiteral("Caixa de antes");
        cliente.cpfCnpj = QStringLiteral("12345678000195");
        cliente.empresa = QStringLiteral("Mercado Exemplo");
        cliente.serial = QStringLiteral("0b8f5c1e-3f0a-4d7e-9a43-6f1c2d3e4f50");
        cliente.pdv.versao = QStringLiteral("3.1.0");
        return cliente;
    }();
    QStringList conexoes;
    std::shared_ptr<PagamentoIntegradoConfigService> config = std::make_shared<PagamentoIntegradoConfigService>(nullptr);
    // Must stay below config: members are initialised in the order they are declared, and this one
    // copies the config pointer. The lambda reads identidade through this at each call, so changes
    // a test makes later are seen.
    PagamentoHub::Preparar preparar = PagamentoHubFactory::preparar(config, [this] {
        return PagamentoHubFactory::Cliente{identidade, [this](const QString& id) { conexoes << id; }};
    });

    void SetUp() override {
        DatabaseTest::SetUp();
        usuario.set("caixa-loja");
        // The tests stop at the prepared values, so this address is read as a setting but not
        // connected to.
        url.set("https://127.0.0.1:1/pagamento");
        chave.set(PagamentoHubServer::kChave);
        aesKey.set(PagamentoHubServer::kAesKey);
        aesIv.set(PagamentoHubServer::kAesIv);
    }

    // These three variables and HOME are the sources a default device name could come from; the
    // second test clears all four together.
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

TEST_F(PagamentoHubPreparoTest, AConnectionCarriesTheApplicationsIdentityUnderTheDevicesNameOfNow) {
    PagamentoHub::Preparo preparo = preparar();
    EXPECT_EQ(preparo.cliente.nome, QStringLiteral("Caixa de antes")) << "no record: the identity's own name";
    EXPECT_EQ(preparo.cliente.serial, identidade.serial);
    EXPECT_EQ(preparo.cliente.pdv.versao, QStringLiteral("3.1.0"));
    EXPECT_EQ(preparo.opcoes.chave, QByteArray(PagamentoHubServer::kChave));
    preparo.aoMudarConexao(QStringLiteral("group_x"));
    EXPECT_EQ(conexoes, QStringList{QStringLiteral("group_x")});

    config->alterarNomeDispositivo(QStringLiteral("Caixa renomeado"));
    // Prepared again on purpose of the comparison: the first preparo holds a copy made before the
    // rename, and only a new run of the callback reads the stored name.
    EXPECT_EQ(preparar().cliente.nome, QStringLiteral("Caixa renomeado"));
    // The rename created the record, and preparing a connection afterwards added no second one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pagamento_integrado")), 1);
}

TEST_F(PagamentoHubPreparoTest, NoConnectionIsMadeWithoutWhatTheHubNeeds) {
    identidade.cpfCnpj = QStringLiteral("  ");
    EXPECT_EQ(appExceptionMessage([&] { preparar(); }), QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    // Filled in again so that the serial check, which runs after this one, is reached.
    identidade.cpfCnpj = QStringLiteral("12345678000195");
    identidade.serial = QString();
    EXPECT_EQ(appExceptionMessage([&] { preparar(); }),
              QStringLiteral("Serial não preenchido nas configurações do Pagamento Integrado."));

    usuario.set({});
    usuarioWindows.set({});
    usuarioLogin.set({});
    // With no home folder either, nothing names the user.
    home.set({});
    EXPECT_EQ(appExceptionMessage([&] { config->getOuCriar(); }), QStringLiteral("Informe o nome do dispositivo."));
    // The refusal came before anything was stored, so no record without a name is left behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_pagamento_integrado")), 0);
}
