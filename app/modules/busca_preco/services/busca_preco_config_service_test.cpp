#include "app/modules/busca_preco/services/busca_preco_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/aplicativo_vinculado/testdata/openssl_aplicativo_vinculado.h"
#include "app/modules/aplicativo_vinculado/testdata/sinc_gravada.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/scoped_environment_variable.h"
#include "testing/test_deployment_settings.h"

namespace {

class BuscaPrecoConfigServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        AppDatabaseTest::SetUp();
    }
    QString senhaGuardada() { return db()->rawQuery("SELECT senha FROM busca_preco_config").first().first().toString(); }

    BaseCentralizadaDeTeste base;
    std::shared_ptr<SincGravada<BuscaPrecoConfigDto>> sinc = std::make_shared<SincGravada<BuscaPrecoConfigDto>>();
    BuscaPrecoConfigService service{std::make_shared<BuscaPrecoConfigRepository>(), sinc};
};

// The companion app decrypts the password from the centralised base with the shared key, so
// the stored text is plain AES-256-CBC in Base64, and the audit trail never holds it.
TEST_F(BuscaPrecoConfigServiceTest, ThePasswordIsStoredAsTheCompanionAppsCipherAndNeverAudited) {
    db()->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });
    EXPECT_FALSE(service.get()) << "no settings before the first save";

    BuscaPrecoConfigDto config;

    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    config = service.saveOrUpdate(config);
    const QString guardada = senhaGuardada();
    EXPECT_EQ(guardada.size(), 24) << "one AES block in Base64";
    EXPECT_NE(guardada, QStringLiteral("1234"));
    const QString openssl = decifrarComOpenssl(guardada);
    if (!openssl.isNull()) EXPECT_EQ(openssl, QStringLiteral("1234"));
    ASSERT_TRUE(service.get());
    EXPECT_EQ(service.get()->senha, QStringLiteral("1234"));

    config.senha = QStringLiteral("9876");
    service.saveOrUpdate(config);
    EXPECT_EQ(service.get()->senha, QStringLiteral("9876"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 1);
    EXPECT_GE(count("SELECT COUNT(*) FROM auditoria WHERE tabela = 'busca_preco_config'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria WHERE tabela = 'busca_preco_config' AND (IFNULL(dados_novos, '') LIKE "
                    "'%senha%' OR IFNULL(dados_anteriores, '') LIKE '%senha%')"),
              0);
}

// An unreadable password reads as none, the row and its id kept, for the page to ask again.
TEST_F(BuscaPrecoConfigServiceTest, AStoredPasswordThatDoesNotDecryptReadsAsNone) {
    BuscaPrecoConfigDto config;
    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    config = service.saveOrUpdate(config);
    for (const char* estragada : {"não é base64!", "MTIzNA==", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        db()->execute("UPDATE busca_preco_config SET senha = ?", {QString::fromUtf8(estragada)});
        const std::optional<BuscaPrecoConfigDto> lida = service.get();
        ASSERT_TRUE(lida) << estragada;
        EXPECT_TRUE(lida->senha.isEmpty()) << estragada;
        EXPECT_EQ(lida->base->id, config.base->id) << estragada;
    }
}

TEST_F(BuscaPrecoConfigServiceTest, WithoutTheCipherSettingsNothingIsStored) {
    ScopedEnvironmentVariable iv(DeploymentSettings::kAplicativoVinculadoAesIv);
    iv.set("curto");
    BuscaPrecoConfigDto config;
    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    EXPECT_THROW(service.saveOrUpdate(config), DeploymentSettingException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 0);
}

// Local first: while the centralised base is active the settings go to the cloud first
// (posted when new, put afterwards), and a refusal there stores nothing.
TEST_F(BuscaPrecoConfigServiceTest, TheCentralisedBaseGetsTheSettingsFirst) {
    base.setAtivada(true);
    BuscaPrecoConfigDto config;
    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    sinc->falha = true;
    EXPECT_THROW(service.saveOrUpdate(config), AppException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM busca_preco_config"), 0);
    sinc->falha = false;
    config = service.saveOrUpdate(config);
    config.senha = QStringLiteral("4321");
    service.saveOrUpdate(config);
    ASSERT_EQ(sinc->posts.size(), 1);
    ASSERT_EQ(sinc->puts.size(), 1);
    EXPECT_EQ(sinc->posts.first().senha, QStringLiteral("1234"));
    EXPECT_EQ(sinc->puts.first().senha, QStringLiteral("4321"));
    EXPECT_EQ(service.get()->senha, QStringLiteral("4321"));
}

}  // namespace
