#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/stores/configuracao_ifood_store.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/test_deployment_settings.h"

namespace configuracao_ifood_store_test {

class ConfiguracaoIFoodStoreTest : public DatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    std::optional<QString> coluna(const char* nome) {
        const QVariant valor = db()->rawQuery(QStringLiteral("SELECT %1 FROM config_ifood").arg(nome)).first().value(nome);
        return valor.isNull() ? std::nullopt : std::optional<QString>(valor.toString());
    }
    ConfiguracaoIFoodService service{std::make_shared<ConfiguracaoIFoodRepositoryLocal>()};
};

TEST_F(ConfiguracaoIFoodStoreTest, ANewStoreIsOffWithoutTokensAndLetsTheFirstPollingDeviceClaimTheRole) {
    const ConfiguracaoIFoodDto dto = ConfiguracaoIFoodStoreFactory::novo()->toDto();
    EXPECT_FALSE(dto.iFoodHabilitado);
    EXPECT_TRUE(dto.accessToken.isNull() && dto.refreshToken.isNull());
    EXPECT_TRUE(dto.merchantId.isNull() && dto.catalogId.isNull());
    EXPECT_FALSE(dto.aceitarPedidoAutomaticamente || dto.notificacaoHabilitada || dto.avisoSonoro || dto.avisoSonoroContinuo);
    EXPECT_EQ(dto.idDispositivoPolling, ConfiguracaoIFoodDto::kIdDispositivoZero);
    ASSERT_TRUE(dto.base.has_value());
    EXPECT_FALSE(dto.base->id.isEmpty());
    try {
        service.saveOrUpdate(dto);
        FAIL() << "saved without a token";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "\"token\" deve ser informado para realizar a configuração com o iFood.");
    }
    EXPECT_FALSE(service.get().has_value());
}

TEST_F(ConfiguracaoIFoodStoreTest, AStoredRecordComesBackFromTheStoreAsItWas) {
    auto store = ConfiguracaoIFoodStoreFactory::novo();
    store->setHabilitado(true);
    store->setAccessToken(QStringLiteral("acc"));
    store->setRefreshToken(QStringLiteral("ref"));
    store->setMerchantId(QStringLiteral("m-1"));
    store->setCatalogId(QStringLiteral("c-1"));
    store->setAceitarPedidoAutomaticamente(true);
    store->setAvisoSonoroContinuo(true);
    store->setIdDispositivoPolling(QStringLiteral("d-2"));
    const ConfiguracaoIFoodDto salvo = service.saveOrUpdate(store->toDto());

    const ConfiguracaoIFoodDto lido = *service.get();
    const ConfiguracaoIFoodDto devolvido = ConfiguracaoIFoodStoreFactory::fromDto(lido)->toDto();
    EXPECT_EQ(devolvido.base, lido.base);
    EXPECT_EQ(devolvido.base->id, salvo.base->id);
    EXPECT_FALSE(devolvido.base->dataHoraCriado.isNull());
    EXPECT_EQ(devolvido.iFoodHabilitado, lido.iFoodHabilitado);
    EXPECT_EQ(devolvido.accessToken, QStringLiteral("acc"));
    EXPECT_EQ(devolvido.refreshToken, QStringLiteral("ref"));
    EXPECT_EQ(devolvido.merchantId, QStringLiteral("m-1"));
    EXPECT_EQ(devolvido.catalogId, QStringLiteral("c-1"));
    EXPECT_EQ(devolvido.idDispositivoPolling, QStringLiteral("d-2"));
    EXPECT_TRUE(devolvido.aceitarPedidoAutomaticamente && devolvido.avisoSonoroContinuo);
    EXPECT_FALSE(devolvido.avisoSonoro || devolvido.notificacaoHabilitada);
}

TEST_F(ConfiguracaoIFoodStoreTest, TheOptionsOpenOnlyWhenSwitchedOnWithAToken) {
    struct Caso {
        bool habilitado;
        std::optional<QString> token;
        bool configurado;
    } casos[] = {
        {true, std::nullopt, false},
        {false, QStringLiteral("t"), false},
        {true, QString(""), true},  // an empty token is still a token
        {true, QStringLiteral("t"), true},
    };
    for (const Caso& caso : casos) {
        auto store = ConfiguracaoIFoodStoreFactory::novo();
        store->setAccessToken(caso.token);
        store->setHabilitado(caso.habilitado);
        EXPECT_EQ(store->configurado(), caso.configurado) << caso.habilitado << " " << caso.token.has_value();
    }
}

TEST_F(ConfiguracaoIFoodStoreTest, AnUnknownChoiceOfAnAlertIsStoredAsOff) {
    auto store = ConfiguracaoIFoodStoreFactory::novo();
    store->setNotificacaoHabilitada(true);
    store->setAvisoSonoro(true);
    store->setAvisoSonoroContinuo(true);
    QSignalSpy mudou(store.get(), &ObservableStore::changed);
    store->setNotificacaoHabilitada(std::nullopt);
    store->setAvisoSonoro(std::nullopt);
    store->setAvisoSonoroContinuo(std::nullopt);
    EXPECT_FALSE(store->notificacaoHabilitada() || store->avisoSonoro() || store->avisoSonoroContinuo());
    EXPECT_EQ(mudou.count(), 3);
}

// Switched off, the settings forget where they sent the menu; switched on they keep it. The
// tokens stay either way, so switching on again needs no new activation.
TEST_F(ConfiguracaoIFoodStoreTest, SavingSwitchedOffForgetsTheMerchantAndTheCatalogueButKeepsTheTokens) {
    struct Caso {
        bool habilitado;
        std::optional<QString> merchant, catalogo;
    } casos[] = {{false, std::nullopt, std::nullopt}, {true, QStringLiteral("m-1"), QStringLiteral("c-1")}};
    for (const Caso& caso : casos) {
        db()->execute("DELETE FROM config_ifood");
        auto store = ConfiguracaoIFoodStoreFactory::novo();
        store->setHabilitado(true);
        store->setAccessToken(QStringLiteral("acc"));
        store->setRefreshToken(QStringLiteral("ref"));
        store->setMerchantId(QStringLiteral("m-1"));
        store->setCatalogId(QStringLiteral("c-1"));
        store = ConfiguracaoIFoodStoreFactory::fromDto(service.saveOrUpdate(store->toDto()));
        store->setHabilitado(caso.habilitado);
        const ConfiguracaoIFoodDto salvo = service.saveOrUpdate(store->toDto());

        EXPECT_EQ(coluna("merchant_id"), caso.merchant) << caso.habilitado;
        EXPECT_EQ(coluna("catalog_id"), caso.catalogo) << caso.habilitado;
        EXPECT_EQ(salvo.merchantId.isNull(), !caso.merchant.has_value());
        EXPECT_EQ(service.get()->accessToken, QStringLiteral("acc"));
        EXPECT_EQ(service.get()->refreshToken, QStringLiteral("ref"));
    }
}

}  // namespace configuracao_ifood_store_test
