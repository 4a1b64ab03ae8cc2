#include "app/app_sinc_services.h"

#include <gtest/gtest.h>

#include <QSet>

#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

// Outbox rows and feed entries find their service by entity name, and the initial loads record
// each finished entity by its end point: both must name one row only.
TEST(AppSincServicesTest, EveryEntityHasOneRowWithItsOwnNameAndEndPoint) {
    const auto& linhas = AppSincServices::linhas();
    ASSERT_EQ(linhas.size(), 64u);
    QSet<QString> nomes;
    QSet<QString> endPoints;
    for (const AppSincServices::Linha& linha : linhas) {
        SCOPED_TRACE(linha.servico);
        EXPECT_FALSE(nomes.contains(linha.nomeEntidade));
        EXPECT_FALSE(endPoints.contains(linha.endPoint));
        EXPECT_FALSE(linha.descricao.isEmpty());
        nomes.insert(linha.nomeEntidade);
        endPoints.insert(linha.endPoint);
    }
    EXPECT_EQ(linhas.front().nomeEntidade, QStringLiteral("cidade"));
    EXPECT_EQ(linhas[42].nomeEntidade, QStringLiteral("venda"));
    EXPECT_EQ(linhas.back().nomeEntidade, QStringLiteral("config_dorvak"));
}

class AppSincServicesBindingTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        Modular::instance().start(root);
    }
    void TearDown() override {
        Modular::instance().stop();
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }

    std::shared_ptr<AppModule> root = std::make_shared<AppModule>();
};

// A service bound to a row answers that row's entity, end point and description; the engine
// is built with the root module and stays idle while the base is off.
TEST_F(AppSincServicesBindingTest, BoundServicesMatchTheirRowsAndTheEngineStartsIdle) {
    Injector& injector = Modular::instance().injector();
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) {
        if (!linha.criar) continue;
        SCOPED_TRACE(linha.servico);
        const std::shared_ptr<ISincService> service = linha.criar(injector);
        EXPECT_EQ(service->getNomeEntidade(), linha.nomeEntidade);
        EXPECT_EQ(service->endPoint(), linha.endPoint);
        EXPECT_EQ(service->getDescricaoEntidade(), linha.descricao);
    }
    EXPECT_FALSE(injector.get<SincronizacaoService>()->sincronizacaoAtiva());
}

}  // namespace
