/*
 * Drives the iFood settings screen through its widgets, from ticking the enabling checkbox to the
 * row left in the database. The fixture joins a real database, a marketplace double that knows two
 * merchants and a recorder for the addresses handed to the browser. Each test opens the screen
 * with `abrir`; all but the failed user code go on through `ativacao`, which hands back the code
 * field once the dialog is ready. An answer scripted on the double has to be queued before the
 * click that sends its request. Outcomes are read from the widgets, the double's request log and
 * the stored configuration.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/pages/configuracao_ifood_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/configuracao_ifood_rotas.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/url_handler_recorder.h"

namespace configuracao_ifood_page_test {

using json = nlohmann::ordered_json;

class Banco : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { ConfiguracaoIFoodRepositoryLocal().create(b); },
                                [](Batch& b) { DispositivoClienteRepositoryLocal().create(b); }};
        return schema;
    }
};

// The settings screen over a real database, the marketplace's double and the browser's
// stand-in: the activation as the operator lives it.
class ConfiguracaoIFoodPageTest : public RoutedScreenTest<Banco> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<configuracao_ifood_rotas::Raiz>(); }
    // Two merchants are registered so that activation has to ask which one to use. Their ids run
    // into the catalog ids (m-2 gives m-2-cat), so a saved pair shows which merchant it came from.
    void SetUp() override {
        RoutedScreenTest::SetUp();
        // nlohmann reads a braced list of key and value pairs as an object, so this is an array of
        // two merchant objects.
        stand.ifood.setMerchants(json::array({{{"id", "m-1"}, {"name", "Loja Centro"}}, {{"id", "m-2"}, {"name", "Loja Sul"}}}));
        for (const char* id : {"m-1", "m-2"}) {
            stand.ifood.setMerchantDetails(id, {{"id", id}});
            stand.ifood.setMerchantStatus(id, json::array({{{"available", true}, {"message", {{"title", "Aberta"}}}}}));
            stand.ifood.setCatalogs(id, json::array({{{"catalogId", std::string(id) + "-cat"}, {"context", {"DEFAULT"}}}}));
        }
    }
    // A completed activation leaves polling running, so it is stopped before the base fixture is
    // taken down. The stop also runs for tests that never started polling.
    void TearDown() override {
        app().pollingIFood().stop();
        RoutedScreenTest::TearDown();
    }
    static AppController& app() { return *Modular::instance().injector().get<AppController>(); }
    // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
    // runs on.
    static void abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/configuracao_ifood/"));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Habilitar integração com o iFood")), nullptr);
        ScreenTest::settle();
    }
    // The key is printed on failure, because the assertion alone would not tell which widget was
    // absent.
    static void clicar(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        ASSERT_NE(w, nullptr) << chave.toStdString();
        ScreenTest::click(w);
    }
    // Joins the text of all labels in the error dialog, so a test can search for its message
    // without knowing which label carries it. If no dialog appears the result is empty, and a
    // search for a message fails.
    static QString erroMostrado() {
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        if (!dialogo) return QString();
        QStringList textos;
        for (QLabel* label : dialogo->findChildren<QLabel*>()) textos << label->text();
        return textos.join(u'|');
    }
    static void fecharErro() { clicar(QStringLiteral("BtnOkErrorDialog")); }
    // The activation shown, its user code arrived.
    QLineEdit* ativacao() {
        // Ticking the checkbox is what opens the activation dialog.
        clicar(QStringLiteral("Habilitar integração com o iFood"));
        EXPECT_TRUE(ScreenTest::shownWhen(QStringLiteral("IFoodAtivacaoDialog")));
        // The conclude button is enabled only once a user code has arrived, so it serves as the
        // signal to wait for. EXPECT is used because a fatal assertion cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Btn concluir ativacao"))->isEnabled(); }));
        return ScreenTest::find<QLineEdit>(QStringLiteral("Código de ativação"));
    }
    // Picks the code exchanges out of the double's log by the grant type in the form body, so
    // other requests do not disturb the counts.
    QList<LoopbackRequest> trocas() const {
        QList<LoopbackRequest> pedidos;
        for (const LoopbackRequest& r : stand.ifood.requestsTo())
            if (r.body.contains("grantType=authorization_code")) pedidos << r;
        return pedidos;
    }

    // GoogleTest builds these members before SetUp and destroys them after TearDown, so the double
    // still exists while polling is being stopped.
    IFoodStandIn stand;
    UrlHandlerRecorder navegador;
};

TEST_F(ConfiguracaoIFoodPageTest, ActivatingPicksTheMerchantAmongTwoSavesAndStartsPolling) {
    abrir();
    QLineEdit* codigo = ativacao();
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("User code iFood"))->text(), QStringLiteral("UC-1"));
    auto* link = ScreenTest::find<QAbstractButton>(QStringLiteral("Link ativacao iFood"));
    // The label drops the query, while the address opened below keeps it with the user code:
    // `?c=UC-1`.
    EXPECT_EQ(link->text(), QStringLiteral("https://portal.ifood.example/apps/code"));
    ScreenTest::click(link);
    ASSERT_EQ(navegador.abertos.size(), 1);
    EXPECT_EQ(navegador.abertos.first().toString(), QStringLiteral("https://portal.ifood.example/apps/code?c=UC-1"));

    // The double must know the code before the conclude button is clicked; a code it has not
    // authorised is answered with 401.
    stand.ifood.autorizarCodigo(QStringLiteral("AUTH-OK"));
    QGuiApplication::clipboard()->setText(QStringLiteral("AUTH-OK"));
    clicar(QStringLiteral("Btn colar codigo"));
    EXPECT_EQ(codigo->text(), QStringLiteral("AUTH-OK"));
    clicar(QStringLiteral("Btn concluir ativacao"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("EscolhaRestauranteDialog")), nullptr);
    ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("ifood_escolha_restaurante"));
    clicar(QStringLiteral("Restaurante m-2"));
    // The status title may not exist yet or may still be hidden, so the wait checks for null
    // before it asks for visibility.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QWidget* tile = ScreenTest::find(QStringLiteral("Titulo status iFood"));
        return tile && tile->isVisible();
    }));
    ScreenTest::settle();
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Titulo status iFood"))->text(), QStringLiteral("iFood - Aberta"));
    ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("ifood_configuracao_ativada"));

    // A separate service over the same database reads the row back, so these checks cover what was
    // stored and not what the screen holds in memory.
    const ConfiguracaoIFoodDto salvo = *ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).get();
    EXPECT_TRUE(salvo.iFoodHabilitado);
    EXPECT_EQ(salvo.merchantId, "m-2");
    // The catalog has to follow the chosen merchant: m-1-cat here would mean the first one's was
    // taken.
    EXPECT_EQ(salvo.catalogId, "m-2-cat");
    EXPECT_EQ(salvo.accessToken, stand.ifood.accessToken());
    EXPECT_FALSE(app().pollingIFood().stopped());
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Notificação"))->isEnabled());

    // Everything was saved: the screen is left without a question.
    clicar(QStringLiteral("AppBarBack"));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfiguracaoIFoodPage")) == nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FormConfirmationWidgetRoute")), nullptr);
}

// A refused or unreadable answer keeps the dialog, its user code and the field; every attempt
// sends the verifier of the one user code.
TEST_F(ConfiguracaoIFoodPageTest, ARefusedCodeIsShownAndTheDialogStaysWithTheSameVerifier) {
    abrir();
    QLineEdit* codigo = ativacao();
    ASSERT_NE(codigo, nullptr);
    // With the field still empty the refusal comes from the screen itself, so no exchange may
    // reach the double.
    clicar(QStringLiteral("Btn concluir ativacao"));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Código de ativação não preenchido")));
    fecharErro();
    EXPECT_TRUE(trocas().isEmpty());

    // An empty `resposta` leaves the double to answer by itself. A 201 carrying both tokens and a
    // 200 given no body must both end in the general authentication message.
    struct Caso {
        std::optional<LoopbackResponse> resposta;
        QString mensagem;
    } casos[] = {
        {std::nullopt, QStringLiteral("Código de autorização inválido.")},  // no code authorised: 401
        {LoopbackResponse::of(201, R"({"accessToken":"a","refreshToken":"r"})"), QStringLiteral("Não foi possível realizar a autenticação.")},
        {LoopbackResponse::of(200), QStringLiteral("Não foi possível realizar a autenticação.")},
    };
    for (const Caso& caso : casos) {
        // A scripted answer serves one request, so it is queued anew in each round, ahead of the
        // click.
        if (caso.resposta) stand.ifood.scriptOnce("POST", "authentication/v1.0/oauth/token", {*caso.resposta});
        ScreenTest::type(codigo, QStringLiteral("X"));
        clicar(QStringLiteral("Btn concluir ativacao"));
        EXPECT_TRUE(erroMostrado().contains(caso.mensagem)) << caso.mensagem.toStdString();
        fecharErro();
        ASSERT_NE(ScreenTest::find(QStringLiteral("IFoodAtivacaoDialog")), nullptr);
    }
    const QList<LoopbackRequest> enviadas = trocas();
    // One exchange for each case; the click on the empty field added none.
    ASSERT_EQ(enviadas.size(), 3);
    // The verifier is the last field of the form body, so the text from its name to the end is the
    // whole field. Comparing it as a suffix ignores whatever comes before it.
    const QByteArray verificador = enviadas.first().body.mid(enviadas.first().body.indexOf("authorizationCodeVerifier="));
    for (const LoopbackRequest& r : enviadas) EXPECT_TRUE(r.body.endsWith(verificador));

    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IFoodAtivacaoDialog")) == nullptr; }));
    ScreenTest::settle();
    // Cancelling must undo the tick that opened the dialog and leave no configuration row behind.
    EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar integração com o iFood"))->isChecked());
    EXPECT_FALSE(ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).get().has_value());
}

// The address comes from the marketplace's answer: only an absolute https one reaches the
// browser; the line never shows its query.
TEST_F(ConfiguracaoIFoodPageTest, AVerificationAddressThatIsNotHttpsIsRefused) {
    // Queued before the screen opens, since the user code is requested as soon as the activation
    // is shown. The plain address is just "x", so the text checked below can only come from the
    // complete one, with its query cut off.
    stand.ifood.scriptOnce("POST", "authentication/v1.0/oauth/userCode",
                           {LoopbackResponse::of(200, R"({"userCode":"U-9","authorizationCodeVerifier":"v","verificationUrl":"x",)"
                                                      R"("verificationUrlComplete":"http://portal.example/code?c=U-9","expiresIn":600})")});
    abrir();
    ativacao();
    auto* link = ScreenTest::find<QAbstractButton>(QStringLiteral("Link ativacao iFood"));
    EXPECT_EQ(link->text(), QStringLiteral("http://portal.example/code"));
    ScreenTest::click(link);
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("O endereço informado não é válido.")));
    fecharErro();
    EXPECT_TRUE(navegador.abertos.isEmpty());
}

TEST_F(ConfiguracaoIFoodPageTest, AFailedUserCodeShowsItsTextAndOffersOnlyCancel) {
    stand.ifood.scriptOnce("POST", "authentication/v1.0/oauth/userCode",
                           {LoopbackResponse::of(400, R"({"error":{"code":"InvalidClient","message":"no"}})")});
    abrir();
    // `ativacao` is not used here: it waits for the conclude button to become enabled, which a
    // failed user code prevents.
    clicar(QStringLiteral("Habilitar integração com o iFood"));
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* label = ScreenTest::find<QLabel>(QStringLiteral("User code iFood"));
        return label && label->isVisible();
    }));
    // The label that normally shows the user code carries the failure instead, built from the
    // answer's code and message.
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("User code iFood"))->text(), QStringLiteral("InvalidClient - no"));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn concluir ativacao"))->isEnabled());
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn copiar codigo"))->isEnabled());
}

}  // namespace configuracao_ifood_page_test
