/*
 * Checks how the iFood configuration is stored against what the service gives back. Writes go
 * mostly through the service, while the rows are inspected with raw SQL, because reading through
 * the repository would open the tokens again. Rows as older databases hold them are inserted
 * directly, past the sealing. The last tests take a snapshot of the other columns and compare it
 * after a narrow update, to show that nothing else was written.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/shared/utils/encrypt.h"
#include "testing/scoped_environment_variable.h"
#include "testing/test_deployment_settings.h"

namespace configuracao_ifood_repository_test {

// The enabled flag keeps its default of true, which matters: the service empties the merchant and
// the catalog of a disabled configuration on saving. The tests of equal values rely on this token
// pair and on automatic acceptance being on.
ConfiguracaoIFoodDto configuracaoIFood() {
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.accessToken = "eyJ-access-token";
    config.refreshToken = "eyJ-refresh-token";
    config.merchantId = "merchant-1";
    config.catalogId = "catalog-2";
    config.aceitarPedidoAutomaticamente = true;
    config.avisoSonoroContinuo = true;
    config.idDispositivoPolling = "d1";
    return config;
}

class ConfiguracaoIFoodRepositoryTest : public DatabaseTest {
protected:
    // The deployment settings supply the keys for sealing and for the shared encryption, so they
    // are installed before the base fixture starts.
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    // GoogleTest makes a new fixture for each test, so no renewed token pair kept in memory passes
    // from one test to the next.
    ConfiguracaoIFoodService service{std::make_shared<ConfiguracaoIFoodRepositoryLocal>()};
};

TEST_F(ConfiguracaoIFoodRepositoryTest, TokensAreStoredProtectedAndReadBackPlain) {
    service.saveOrUpdate(configuracaoIFood());

    const SqlRow row = db()->rawQuery("SELECT access_token, refresh_token FROM config_ifood").first();
    for (const QString& column : {QStringLiteral("access_token"), QStringLiteral("refresh_token")}) {
        // Both sample tokens contain the word "token", so finding it in a column would mean plain
        // text was stored. The check for empty text is needed too, as an empty column would also
        // pass this one.
        EXPECT_FALSE(row.value(column).toString().contains("token")) << column.toStdString();
        EXPECT_FALSE(row.value(column).toString().isEmpty());
    }
    const ConfiguracaoIFoodDto back = *service.get();
    EXPECT_EQ(back.accessToken, "eyJ-access-token");
    EXPECT_EQ(back.refreshToken, "eyJ-refresh-token");
    EXPECT_EQ(back.merchantId, "merchant-1");
    EXPECT_EQ(back.catalogId, "catalog-2");
    EXPECT_TRUE(back.iFoodHabilitado && back.aceitarPedidoAutomaticamente && back.avisoSonoroContinuo);
    EXPECT_FALSE(back.avisoSonoro || back.notificacaoHabilitada);
    EXPECT_EQ(back.idDispositivoPolling, "d1");
}

TEST_F(ConfiguracaoIFoodRepositoryTest, PlainTokensOfOlderDatabasesAreReadAndProtectedAtTheNextWrite) {
    // Only four columns are given, so the enabled flag and the device id read below come from the
    // table's defaults.
    db()->execute("INSERT INTO config_ifood (id_config_ifood, data_hora_criado, access_token, refresh_token) "
                  "VALUES ('c1', '2025-01-01T10:00:00.000', 'plain-access', 'plain-refresh')");
    ConfiguracaoIFoodDto config = *service.get();
    EXPECT_EQ(config.accessToken, "plain-access");
    EXPECT_TRUE(config.iFoodHabilitado);
    EXPECT_EQ(config.idDispositivoPolling, ConfiguracaoIFoodDto::kIdDispositivoZero);

    // Reading alone does not rewrite the row; this save is what replaces the plain text. The
    // refresh token is then read back to show that its value survived the sealing.
    service.saveOrUpdate(config);
    EXPECT_NE(db()->rawQuery("SELECT access_token FROM config_ifood").first().first().toString(), "plain-access");
    EXPECT_EQ(service.get()->refreshToken, "plain-refresh");
}

TEST_F(ConfiguracaoIFoodRepositoryTest, MissingTokensAreRefused) {
    struct Case {
        QString access;
        QString refresh;
        const char* message;
    };
    // The second case leaves both tokens blank and expects the access token's message, which fixes
    // the order of the checks. The last one uses a null string, which must count as empty.
    const Case cases[] = {
        {"", "r", "\"token\" deve ser informado para realizar a configuração com o iFood."},
        {"  ", "", "\"token\" deve ser informado para realizar a configuração com o iFood."},
        {"a", " ", "\"refresh_token\" deve ser informado para realizar a configuração com o iFood."},
        {"a", QString(), "\"refresh_token\" deve ser informado para realizar a configuração com o iFood."},
    };
    for (const Case& c : cases) {
        ConfiguracaoIFoodDto config = configuracaoIFood();
        config.accessToken = c.access;
        config.refreshToken = c.refresh;
        try {
            service.saveOrUpdate(config);
            // Reached only when the save did not throw.
            ADD_FAILURE() << c.message;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
    }
    // A refused save must not leave a partial row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ifood"), 0);
}

// The tokens are sealed with this installation's own key: a copy of the database opened by
// another installation (or anyone holding the company's shared secret key) reads no token.
TEST_F(ConfiguracaoIFoodRepositoryTest, TokensAreSealedWithTheInstallationsOwnKey) {
    service.saveOrUpdate(configuracaoIFood());
    const QString stored = db()->rawQuery("SELECT access_token FROM config_ifood").first().first().toString();
    EXPECT_TRUE(stored.startsWith("selado:")) << stored.toStdString();
    // "selado:" is seven characters long, so the rest is the sealed value itself. The shared key
    // must fail on it.
    EXPECT_THROW(Encrypt::decrypt(stored.mid(7)), AppException);

    // From here on the local key derives from another secret, as if the database had been copied
    // elsewhere. The read itself still succeeds: the token comes back empty and the log tells why.
    ScopedEnvironmentVariable outraInstalacao(DeploymentSettings::kLocalKeySecret);
    outraInstalacao.set("another-installations-local-secret-0123456789");
    EXPECT_EQ(service.get()->accessToken, "");
    EXPECT_TRUE(logText().contains("O token do iFood armazenado não pôde ser aberto nesta instalação."));
}

TEST_F(ConfiguracaoIFoodRepositoryTest, TokensUnderTheSharedKeyOfOlderVersionsAreReadAndSealedAtTheNextWrite) {
    // The prefix is added by hand, because the repository no longer writes this form.
    db()->execute("INSERT INTO config_ifood (id_config_ifood, data_hora_criado, access_token, refresh_token) "
                  "VALUES ('c1', '2025-01-01T10:00:00.000', ?, ?)",
                  {"enc1:" + Encrypt::encrypt("old-access"), "enc1:" + Encrypt::encrypt("old-refresh")});
    EXPECT_EQ(service.get()->accessToken, "old-access");
    // The refresh token is unchanged, yet it must lose the old form as well: one differing token
    // is enough for both columns to be written.
    service.updateToken("new-access", "old-refresh");
    const SqlRow row = db()->rawQuery("SELECT access_token, refresh_token FROM config_ifood").first();
    EXPECT_TRUE(row.value("access_token").toString().startsWith("selado:"));
    EXPECT_TRUE(row.value("refresh_token").toString().startsWith("selado:"));
    EXPECT_EQ(service.get()->refreshToken, "old-refresh");
}

// A refreshed pair changes the two token columns alone, and an equal pair writes nothing.
TEST_F(ConfiguracaoIFoodRepositoryTest, UpdateTokenWritesOnlyTheTokenColumns) {
    // Without a saved configuration there is no row to update, and the call must throw rather than
    // insert one.
    EXPECT_THROW(service.updateToken("a", "r"), AppException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ifood"), 0);

    service.saveOrUpdate(configuracaoIFood());
    const QString columns = "aceitar_pedido_automaticamente, merchant_id, catalog_id, ifood_habilitado, "
                            "id_dispositivo_polling, aviso_sonoro, aviso_sonoro_continuo, notificacao_habilitada";
    const SqlRow antes = db()->rawQuery("SELECT " + columns + ", data_hora_ultima_alteracao FROM config_ifood").first();
    // The pair equals the stored one, so the update ends before writing. The unchanged
    // modification time shows it, since a write would renew it.
    service.updateToken("eyJ-access-token", "eyJ-refresh-token");
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM config_ifood").first().first(),
              antes.value("data_hora_ultima_alteracao"));

    service.updateToken("access-2", "refresh-2");
    const SqlRow depois = db()->rawQuery("SELECT " + columns + " FROM config_ifood").first();
    // The same text serves as the SELECT list and, split at ", ", as the list of names to compare,
    // so the separator has to stay uniform.
    for (const QString& column : columns.split(", ")) EXPECT_EQ(depois.value(column), antes.value(column)) << column.toStdString();
    EXPECT_EQ(service.get()->accessToken, "access-2");
    EXPECT_EQ(service.get()->refreshToken, "refresh-2");
    // A blank access token is refused and the previous pair stays stored.
    EXPECT_THROW(service.updateToken(" ", "refresh-3"), AppException);
    EXPECT_EQ(service.get()->accessToken, "access-2");
}

// The automatic acceptance is written alone: a token pair another call stored in between,
// and every other column, stay as they are; the same value writes nothing.
TEST_F(ConfiguracaoIFoodRepositoryTest, AutomaticAcceptanceWritesOnlyItsColumn) {
    EXPECT_THROW(service.setAceitarPedidoAutomaticamente(true), AppException);
    service.saveOrUpdate(configuracaoIFood());
    const QString columns = "access_token, refresh_token, merchant_id, catalog_id, ifood_habilitado, "
                            "id_dispositivo_polling, aviso_sonoro, aviso_sonoro_continuo, notificacao_habilitada";
    // Changes the row behind the service's back. Had the service written a remembered copy of the
    // record, this merchant would be lost.
    db()->execute("UPDATE config_ifood SET merchant_id = 'de-outro-dispositivo'");
    const SqlRow antes = db()->rawQuery("SELECT " + columns + ", data_hora_ultima_alteracao FROM config_ifood").first();
    // The sample configuration already has this flag on, so the call must not renew the
    // modification time.
    service.setAceitarPedidoAutomaticamente(true);
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM config_ifood").first().first(),
              antes.value("data_hora_ultima_alteracao"));

    service.setAceitarPedidoAutomaticamente(false);
    // The tokens are compared in their stored form, so this also shows that their columns were not
    // sealed anew.
    const SqlRow depois = db()->rawQuery("SELECT " + columns + " FROM config_ifood").first();
    for (const QString& column : columns.split(", ")) EXPECT_EQ(depois.value(column), antes.value(column)) << column.toStdString();
    EXPECT_FALSE(service.get()->aceitarPedidoAutomaticamente);
    EXPECT_EQ(service.get()->merchantId, "de-outro-dispositivo");
}

}  // namespace configuracao_ifood_repository_test
