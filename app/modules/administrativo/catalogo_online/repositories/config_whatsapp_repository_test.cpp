#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"

#include <gtest/gtest.h>

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/testdata/app_database_test.h"
#include "testing/test_deployment_settings.h"

namespace {

// The token is sealed with the deployment's key, which each test installs for itself: whether an
// earlier test of the same run did must not matter.
class ConfigWhatsAppRepositoryTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        TestDeploymentSettings::install();
    }
};

// The gateway's access token is kept as the centralised base sends it, but the audit trail,
// which any operator with the right may export, never holds it.
TEST_F(ConfigWhatsAppRepositoryTest, TheTokenComesBackAsStoredAndNeverReachesTheAuditTrail) {
    db()->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });
    ConfigWhatsAppRepository repository;
    ConfigWhatsAppDto config;
    config.base = BaseDtoFields{QStringLiteral("wpp"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), {}, {}};
    config.habilitadoNoCatalogo = true;
    config.token = QStringLiteral("tok-gateway-1");
    config.nome = QStringLiteral("Padaria");
    config.externalId = QStringLiteral("ext-9");
    repository.save(config, true);
    config.token = QStringLiteral("tok-gateway-2");
    config.nome = QStringLiteral("Padaria Central");
    repository.update(config, true);

    const std::optional<ConfigWhatsAppDto> guardada = repository.get();
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->token, QStringLiteral("tok-gateway-2"));
    EXPECT_EQ(guardada->nome, QStringLiteral("Padaria Central"));
    EXPECT_EQ(guardada->externalId, QStringLiteral("ext-9"));
    EXPECT_TRUE(guardada->habilitadoNoCatalogo);

    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria WHERE tabela = 'config_whatsapp'"), 2)
        << "the insert and the change are both in the trail";
    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria WHERE tabela = 'config_whatsapp' AND "
                    "(IFNULL(dados_novos, '') LIKE '%tok-gateway%' OR IFNULL(dados_anteriores, '') LIKE '%tok-gateway%' "
                    "OR IFNULL(dados_novos, '') LIKE '%\"token\"%')"),
              0);
}

// A first visit on a device without company data has no name for the gateway yet: the row is
// stored with an empty one rather than refused.
TEST_F(ConfigWhatsAppRepositoryTest, AMissingNameOrGatewayIdIsStoredEmpty) {
    ConfigWhatsAppRepository repository;
    ConfigWhatsAppDto config;
    config.base = BaseDtoFields{QStringLiteral("wpp"), {}, {}, {}};
    config.token = QStringLiteral("tok-gateway-1");
    config.nome = QString();
    config.externalId = QString();
    repository.save(config, true);
    const std::optional<ConfigWhatsAppDto> guardada = repository.get();
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->nome, QStringLiteral(""));
    EXPECT_EQ(guardada->externalId, QStringLiteral(""));
    EXPECT_EQ(guardada->token, QStringLiteral("tok-gateway-1"));
}

}  // namespace
