#include "app/modules/integracoes/delivery/submodules/ifood/merchant/components/merchant_detail_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/screen_testing.h"

namespace merchant_detail_widget_test {

using json = nlohmann::ordered_json;

// The tile over a store read from the marketplace's double with a real settings row.
class MerchantDetailWidgetTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        config.merchantId = "m-1";
        configuracao->saveOrUpdate(config);
        stand.ifood.setMerchants(json::array({{{"id", "m-1"}, {"name", "Loja"}}}));
        stand.ifood.setMerchantDetails("m-1", {{"id", "m-1"}});
    }
    void TearDown() override {
        closeOpenDialogs();
        DatabaseTest::TearDown();
    }
    std::shared_ptr<IFoodMerchantDataStore> store(const json& status) {
        stand.ifood.setMerchantStatus("m-1", status);
        std::optional<IFoodMerchantData> dados = IFoodMerchantDataStoreFactory::get(*merchant, QStringLiteral("m-1"));
        return dados ? std::make_shared<IFoodMerchantDataStore>(merchant, std::move(*dados)) : nullptr;
    }
    QString titulo() const { return tile.findChild<QLabel*>(QStringLiteral("Titulo status iFood"))->text(); }
    QString corDoTitulo() const { return tile.findChild<QLabel*>(QStringLiteral("Titulo status iFood"))->styleSheet(); }

    IFoodStandIn stand;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    std::shared_ptr<MerchantIFoodService> merchant = std::make_shared<MerchantIFoodService>(configuracao);
    MerchantDetailWidget tile;
};

TEST_F(MerchantDetailWidgetTest, TheFirstStatusEntrySaysWhetherTheShopTakesOrders) {
    struct Caso {
        json status;
        QString titulo;
        bool aberta;
    } casos[] = {
        {json::array({{{"available", true}, {"message", {{"title", "Loja aberta"}}}}, {{"available", false}}}),
         QStringLiteral("iFood - Loja aberta"), true},
        {json::array({{{"message", {{"title", "Sem resposta"}}}}}), QStringLiteral("iFood - Sem resposta"), false},
        {json::array({{{"available", false}}}), QStringLiteral("iFood - "), false},
        {json::array(), QStringLiteral("iFood - "), false},
    };
    for (const Caso& caso : casos) {
        tile.setStore(store(caso.status));
        EXPECT_EQ(titulo(), caso.titulo);
        EXPECT_EQ(corDoTitulo().contains(AppTheme::success().name()), caso.aberta) << caso.titulo.toStdString();
    }
    tile.setStore(nullptr);
    EXPECT_EQ(titulo(), QStringLiteral("iFood - "));
    EXPECT_FALSE(tile.findChild<QToolButton*>(QStringLiteral("Btn recarregar status iFood"))->isVisibleTo(&tile));
}

// A reload that fails keeps the status read before and ends the reloading state.
TEST_F(MerchantDetailWidgetTest, AFailedReloadKeepsTheLastStatus) {
    std::shared_ptr<IFoodMerchantDataStore> s = store(json::array({{{"available", true}, {"message", {{"title", "Aberta"}}}}}));
    tile.setStore(s);
    stand.ifood.setMerchantStatus("m-1", json::array({{{"available", false}, {"message", {{"title", "Fechada"}}}}}));
    stand.ifood.scriptOnce("GET", "merchant/v1.0/merchants/m-1/status",
                           {LoopbackResponse::of(403, R"({"error":{"code":"Forbidden","message":"no"}})")});
    bool falhou = false;
    [](std::shared_ptr<IFoodMerchantDataStore> store, bool& falha) -> QCoro::Task<> {
        try {
            QCoro::Task<> recarga = store->reload();
            co_await std::move(recarga);
        } catch (const ApiIFoodException&) {
            falha = true;
        }
    }(s, falhou);
    EXPECT_TRUE(s->recarregando());
    EXPECT_FALSE(tile.findChild<QWidget*>(QStringLiteral("Tile status iFood"))->isEnabled()) << "no tap while it reloads";
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !s->recarregando(); }));
    EXPECT_TRUE(falhou);
    EXPECT_EQ(titulo(), QStringLiteral("iFood - Aberta"));
    EXPECT_TRUE(s->details().has_value());

    bool ok = true;
    [](std::shared_ptr<IFoodMerchantDataStore> store, bool& sucesso) -> QCoro::Task<> {
        try {
            QCoro::Task<> recarga = store->reload();
            co_await std::move(recarga);
        } catch (...) {
            sucesso = false;
        }
    }(s, ok);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !s->recarregando(); }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(titulo(), QStringLiteral("iFood - Fechada"));
}

// Both parts of the closing check are compared ignoring case; "OK" alone is compared exactly.
TEST_F(MerchantDetailWidgetTest, TheStatusDialogShowsEachCheckOfTheFirstEntry) {
    tile.setStore(store(json::array({{{"available", false},
                                      {"validations",
                                       json::array({{{"code", "HAS.UNAVAILABILITIES.ACTIVE"},
                                                     {"state", "closed"},
                                                     {"message", {{"title", "Pausa ativa"}, {"description", "Até 18h"}}}},
                                                    {{"code", "is.connected"}, {"state", "ok"}, {"message", {{"title", "Conexão"}}}},
                                                    {{"code", "is.open"}, {"state", "OK"}, {"message", {{"title", "Horário"}, {"subtitle", ""}}}}})}}})));
    ScreenTest::showAt(&tile, QSize(600, 80));
    ScreenTest::click(tile.findChild<QWidget*>(QStringLiteral("Tile status iFood")));
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("StatusLojaIFoodDialog"));
    ASSERT_NE(dialogo, nullptr);
    const QList<QWidget*> linhas = dialogo->findChildren<QWidget*>(QStringLiteral("Validacao status iFood"));
    ASSERT_EQ(linhas.size(), 3);
    const auto textos = [](QWidget* linha) {
        QStringList t;
        for (QLabel* l : linha->findChildren<QLabel*>())
            if (!l->text().isEmpty()) t << l->text();
        return t;
    };
    EXPECT_EQ(textos(linhas[0]), (QStringList{"Pausa ativa", "Até 18h"})) << "the grey closed panel with its description";
    const auto corDe = [dialogo](const QString& texto) {
        for (QLabel* l : dialogo->findChildren<QLabel*>())
            if (l->text() == texto) return l->styleSheet();
        return QString();
    };
    EXPECT_TRUE(corDe(QStringLiteral("Conexão")).contains(AppTheme::error().name())) << "\"ok\" is not \"OK\"";
    EXPECT_EQ(textos(linhas[2]), QStringList{"Horário"}) << "no second line for an empty subtitle";
    EXPECT_TRUE(corDe(QStringLiteral("Horário")).contains(AppTheme::success().name()));
}

}  // namespace merchant_detail_widget_test
