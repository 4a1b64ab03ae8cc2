/*
 * Exercises the settings controller over a real settings row in a test database and a double of
 * the marketplace, checking the stored row, the messages and the poller flag after each step. The
 * blocking methods are called directly on the test's thread, with no worker. The controller, its
 * marketplace services and the assertions share one settings service, so a token renewed by one is
 * seen by the others. The chooser and the menu run are left unset, so no test reaches them.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/controllers/configuracao_ifood_controller.h"

#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace configuracao_ifood_controller_test {

using json = nlohmann::ordered_json;

// Turns a failure into its message so it can be compared like a value; the marker stands for a run
// that threw nothing. Only AppException is caught, so another exception type still fails the test.
QString falhaDe(const std::function<void()>& work) {
    try {
        work();
    } catch (const AppException& e) {
        return e.message();
    }
    return QStringLiteral("<sem falha>");
}

// A null id builds a catalogue without one, which the selection has to pass over.
CatalogIFood catalogo(const char* id, QStringList contextos) {
    CatalogIFood c;
    if (id) c.catalogId = QString::fromLatin1(id);
    c.context = std::move(contextos);
    return c;
}

// The controller over a real settings row and the marketplace's double; the centralised base,
// this device and the poller are the test's to set.
class ConfiguracaoIFoodControllerTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        // One merchant with one DEFAULT catalogue lets an activation run to the end without a
        // question; tests that need another shape override these.
        stand.ifood.setMerchants(json::array({{{"id", "m-1"}, {"name", "Loja"}}}));
        stand.ifood.setMerchantDetails("m-1", {{"id", "m-1"}});
        stand.ifood.setMerchantStatus("m-1", json::array({{{"available", true}, {"message", {{"title", "Aberta"}}}}}));
        stand.ifood.setCatalogs("m-1", json::array({{{"catalogId", "cat-1"}, {"context", {"DEFAULT"}}}}));
    }
    std::unique_ptr<ConfiguracaoIFoodController> controller() {
        ConfiguracaoIFoodController::Servicos s;
        s.configuracao = configuracao;
        s.merchant = std::make_shared<MerchantIFoodService>(configuracao);
        s.catalogos = std::make_shared<CatalogIFoodService>(configuracao);
        // The callbacks read the fixture's fields at each call, so a test can change them after
        // building the controller. They capture the fixture itself, so a controller must not
        // outlive it.
        s.baseCentralizadaAtiva = [this] { return baseAtiva; };
        s.idDispositivo = [] { return QStringLiteral("este"); };
        s.dispositivos = [] { return QList<DispositivoClienteDto>(); };
        s.pollingRodando = [this] { return rodando; };
        s.iniciarPolling = [this] { rodando = true; };
        s.pararPolling = [this] { rodando = false; };
        s.pararAvisoSonoro = [this] { ++avisosParados; };
        return std::make_unique<ConfiguracaoIFoodController>(std::move(s));
    }
    // The settings as the activation leaves them: switched on with a fresh pair.
    void ativado(ConfiguracaoIFoodController& c) {
        // load() has to come first: ativar() does nothing until there is a store.
        c.load();
        c.ativar(stand.ifood.accessToken(), stand.ifood.refreshToken());
    }
    // Counts the requests the double received, not rows saved; zero means nothing was sent to the
    // marketplace.
    int salvamentos() const { return int(stand.ifood.requestsTo().size()); }

    IFoodStandIn stand;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    bool baseAtiva = false;
    bool rodando = false;
    int avisosParados = 0;
    QStringList mensagens;
    std::function<void(const QString&)> mensagem = [this](const QString& m) { mensagens << m; };
};

TEST_F(ConfiguracaoIFoodControllerTest, TheFirstActivationPicksTheOnlyMerchantAndCatalogueAndStartsThePoller) {
    auto c = controller();
    ativado(*c);
    c->salvar(mensagem);

    const ConfiguracaoIFoodDto salvo = *configuracao->get();
    EXPECT_TRUE(salvo.iFoodHabilitado);
    EXPECT_EQ(salvo.merchantId, "m-1");
    EXPECT_EQ(salvo.catalogId, "cat-1");
    EXPECT_EQ(salvo.accessToken, stand.ifood.accessToken());
    // The exact list also fixes the order of the steps: merchant, details, catalogue, and the
    // poller last.
    EXPECT_EQ(mensagens, (QStringList{"Carregando restaurantes...", "Carregando detalhes do restaurante...",
                                      "Carregando catálogo do restaurante...", "Iniciando monitoramento de pedidos..."}));
    EXPECT_TRUE(rodando);
    ASSERT_NE(c->restauranteInfo(), nullptr);
    EXPECT_TRUE(c->restauranteInfo()->disponivel());
}

// The marketplace's credentials are chosen once the company data is read; before, the screen
// reads nothing and sends nothing.
TEST_F(ConfiguracaoIFoodControllerTest, BeforeTheCredentialsAreChosenNothingIsReadOrSent) {
    ApiIFoodCredenciais::limpar();
    auto c = controller();
    EXPECT_EQ(falhaDe([&] { c->load(); }),
              "As credenciais do iFood não puderam ser carregadas. Por favor! Reinicie o seu aplicativo.");
    EXPECT_EQ(c->configuracao(), nullptr);
    // The failed load left no store, so salvar() sees neither a token nor the integration switched
    // on and returns before saving.
    c->salvar(mensagem);
    EXPECT_FALSE(configuracao->get().has_value());
    EXPECT_EQ(salvamentos(), 0);
}

TEST_F(ConfiguracaoIFoodControllerTest, WithoutATokenAndSwitchedOffNothingIsSaved) {
    auto c = controller();
    c->load();
    c->salvar(mensagem);
    EXPECT_FALSE(configuracao->get().has_value());
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(ConfiguracaoIFoodControllerTest, SwitchingOffForgetsMerchantAndCatalogueKeepsTheTokensAndStopsPollerAndAlert) {
    auto c = controller();
    ativado(*c);
    c->salvar(mensagem);
    ASSERT_TRUE(rodando);
    // Taken before switching off, to compare with what the second save stores.
    const QString token = configuracao->get()->accessToken;

    c->desligar();
    // The token is still there, so this save goes through although the integration is off; it then
    // skips the merchant block and reaches the stop.
    c->salvar(mensagem);
    const ConfiguracaoIFoodDto salvo = *configuracao->get();
    EXPECT_FALSE(salvo.iFoodHabilitado);
    EXPECT_TRUE(salvo.merchantId.isNull() && salvo.catalogId.isNull());
    EXPECT_EQ(salvo.accessToken, token);
    EXPECT_FALSE(rodando);
    // Exactly one: the first salvar() saved with the integration on, which leaves the alert alone.
    EXPECT_EQ(avisosParados, 1);
    EXPECT_FALSE(c->configurado()) << "options disabled though the tokens stay";
}

// The poller renews the pair while the screen is open: the marketplace has spent the refresh
// token the screen read, so a save keeps the renewed pair and the next renewal works.
TEST_F(ConfiguracaoIFoodControllerTest, ASaveKeepsThePairRenewedWhileTheScreenWasOpen) {
    auto c = controller();
    ativado(*c);
    c->salvar(mensagem);
    // Makes the current pair the baseline, as opening the screen does.
    c->load();
    ApiIFood api(configuracao);
    // The expiry makes the next request renew the pair once, through a client of its own, so the
    // controller's store keeps the old one.
    stand.ifood.expirar(1);
    api.execute(ApiIFoodMethod::get, QStringLiteral("/merchant/v1.0/merchants"));
    ASSERT_EQ(stand.ifood.refreshes(), 1);

    // An edit unrelated to the tokens: the store still equals the baseline, so save() must take
    // the pair from the database.
    c->configuracao()->setNotificacaoHabilitada(false);
    c->salvar(mensagem);
    EXPECT_EQ(configuracao->get()->refreshToken, stand.ifood.refreshToken());
    // A second expiry proves the stored refresh token is usable: with the spent one written back,
    // this renewal would be refused.
    stand.ifood.expirar(1);
    EXPECT_EQ(falhaDe([&] { api.execute(ApiIFoodMethod::get, QStringLiteral("/merchant/v1.0/merchants")); }),
              QStringLiteral("<sem falha>"));
    EXPECT_EQ(stand.ifood.refreshes(), 2);
}

// Whether this device polls, by the centralised base and the device the settings name.
TEST_F(ConfiguracaoIFoodControllerTest, TheDeviceNamedOrTheUnclaimedRoleStartsThePollerAnotherDeviceStopsIt) {
    // Each case gives the state before the save and whether the poller should run after it. In the
    // first the named device is ignored because the base is off; in the fourth a poller already
    // running has to stop.
    struct Caso {
        bool baseAtiva;
        QString polling;
        bool rodandoAntes;
        bool rodandoDepois;
    } casos[] = {
        {false, QStringLiteral("outro"), false, true},
        {true, QStringLiteral("este"), false, true},
        {true, ConfiguracaoIFoodDto::kIdDispositivoZero, false, true},  // a new store: the first device claims it
        {true, QStringLiteral("outro"), true, false},
        {true, QString(""), false, false},  // no device chosen yet
    };
    for (const Caso& caso : casos) {
        // Removes the previous case's row, so each controller starts from new settings and picks
        // its merchant again.
        db()->execute("DELETE FROM config_ifood");
        auto c = controller();
        ativado(*c);
        c->salvar(mensagem);  // merchant and catalogue picked
        // Set only now because the preparing save above ran with the base off and started the
        // poller; the case's own starting state has to replace that.
        baseAtiva = caso.baseAtiva;
        rodando = caso.rodandoAntes;
        c->configuracao()->setIdDispositivoPolling(caso.polling);
        c->salvar(mensagem);
        EXPECT_EQ(rodando, caso.rodandoDepois) << caso.baseAtiva << " " << caso.polling.toStdString();
        // Puts the base back off for the next case's preparing save.
        baseAtiva = false;
    }
}

TEST_F(ConfiguracaoIFoodControllerTest, AnAccountWithoutMerchantsSavesOnceSwitchedOnAndDoesNotPoll) {
    stand.ifood.setMerchants(json::array());
    auto c = controller();
    ativado(*c);
    // The first save happens before the merchants are listed, so the row is already switched on
    // when the empty list throws, and the poller start is never reached.
    EXPECT_EQ(falhaDe([&] { c->salvar(mensagem); }), "Nenhum restaurante iFood foi encontrado.");
    const ConfiguracaoIFoodDto salvo = *configuracao->get();
    EXPECT_TRUE(salvo.iFoodHabilitado);
    EXPECT_TRUE(salvo.merchantId.isNull());
    EXPECT_FALSE(rodando);
}

// A catalogue step that fails keeps the merchant chosen; the next save stores it without a
// catalogue and does not ask again.
TEST_F(ConfiguracaoIFoodControllerTest, AFailedCatalogueStepKeepsTheMerchantForTheNextSave) {
    // Two catalogues are needed here, since a single one would be accepted whatever its context.
    // Neither is DEFAULT or INDOOR, so the choice fails after the merchant was set.
    stand.ifood.setCatalogs("m-1", json::array({{{"catalogId", "x"}, {"context", {"OTHER"}}}, {{"catalogId", "y"}}}));
    auto c = controller();
    ativado(*c);
    EXPECT_EQ(falhaDe([&] { c->salvar(mensagem); }), "Nenhum catálogo foi selecionado.");
    EXPECT_EQ(c->configuracao()->merchantId(), std::optional<QString>(QStringLiteral("m-1")));
    // With the merchant already in the store, the selection block is skipped and the run goes
    // straight to the poller.
    c->salvar(mensagem);
    EXPECT_EQ(configuracao->get()->merchantId, "m-1");
    EXPECT_TRUE(configuracao->get()->catalogId.isNull());
    EXPECT_TRUE(rodando);
}

TEST_F(ConfiguracaoIFoodControllerTest, TheDeliveryCatalogueIsPreferredThenTheInShopOne) {
    // The expected text is either an id or a failure message. The third case traces the fallback:
    // the DEFAULT entry has no id, so the INDOOR one wins. The fourth has no contexts but is
    // alone, so it is taken.
    struct Caso {
        QList<CatalogIFood> catalogos;
        QString esperado;
    } casos[] = {
        {{catalogo("c-indoor", {"INDOOR"}), catalogo("c-default", {"DEFAULT"})}, QStringLiteral("c-default")},
        {{catalogo("c-a", {"OTHER"}), catalogo("c-indoor", {"INDOOR", "X"})}, QStringLiteral("c-indoor")},
        {{catalogo(nullptr, {"DEFAULT"}), catalogo("c-indoor", {"INDOOR"})}, QStringLiteral("c-indoor")},
        {{catalogo("c-so", {})}, QStringLiteral("c-so")},
        {{catalogo("c-a", {"OTHER"}), catalogo("c-b", {})}, QStringLiteral("Nenhum catálogo foi selecionado.")},
        {{catalogo(nullptr, {"DEFAULT"})}, QStringLiteral("Nenhum catálogo foi selecionado.")},
        {{}, QStringLiteral("Nenhum catálogo do iFood foi encontrado.")},
    };
    for (const Caso& caso : casos) {
        QString escolhido;
        try {
            escolhido = ConfiguracaoIFoodController::escolherCatalogo(caso.catalogos);
        } catch (const AppException& e) {
            escolhido = e.message();
        }
        EXPECT_EQ(escolhido, caso.esperado);
    }
}

// A refused token renewal tells the screen to activate again; another marketplace failure only
// that the details could not be read; the last details stay.
TEST_F(ConfiguracaoIFoodControllerTest, AFailedDetailsReadIsKeptInTheErrorFlags) {
    auto c = controller();
    ativado(*c);
    c->salvar(mensagem);
    ASSERT_NE(c->restauranteInfo(), nullptr);
    // A single refusal that has nothing to do with the token, so only the general error flag may
    // be raised.
    stand.ifood.scriptOnce("GET", "merchant/v1.0/merchants", {LoopbackResponse::of(403, R"({"error":{"code":"Forbidden","message":"no"}})")});
    c->carregarInfoRestaurante(QStringLiteral("m-1"));
    EXPECT_TRUE(c->erroAoCarregarInformacoesRestaurante());
    EXPECT_FALSE(c->erroAoReconectarApi());
    EXPECT_NE(c->restauranteInfo(), nullptr);

    stand.ifood.expirar(1);
    // Replacing the double's pair makes the stored refresh token one it no longer accepts, so the
    // renewal forced by the expiry is refused.
    stand.ifood.setTokens(QStringLiteral("outro-access"), QStringLiteral("outro-refresh"));  // the stored refresh is spent
    c->carregarInfoRestaurante(QStringLiteral("m-1"));
    // Both flags are reset at the start of each read, so these values come from the second failure
    // alone.
    EXPECT_TRUE(c->erroAoCarregarInformacoesRestaurante());
    EXPECT_TRUE(c->erroAoReconectarApi());
    EXPECT_FALSE(c->carregandoInformacoesRestaurante());
}

}  // namespace configuracao_ifood_controller_test
