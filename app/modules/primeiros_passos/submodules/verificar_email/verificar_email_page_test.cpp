/*
 * Drives the e-mail verification page through its real module and route, with canned HTTP answers
 * and a fake cloud service in place of the central server. A test sets the stored code and the
 * cloud's answers, opens the page, types digits on the on-screen keypad, then checks the boxes,
 * the messages, the route reached and the loads counted. The fixture shares the fake, the recorded
 * requests and the database rows with the test body, so these must be set before the step that
 * reads them. Tests that loop tear the page down between rounds.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/testdata/onboarding_fixture.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/verificar_email_module.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// The centralised-base service with the central server's answers set by the test.
class CloudDaPagina : public BaseCentralizadaService {
public:
    // The methods not overridden here run as in the real service, over a local repository, so
    // get() and saveOrUpdate() work on an actual record.
    CloudDaPagina() : BaseCentralizadaService(std::make_shared<BaseCentralizadaRepositoryLocal>()) {}
    bool empresaCadastrada(const QString&) override { return cadastrada; }
    // The request body is ignored: the local record comes back marked as needing the initial load
    // and saved. A local record must already exist, since value() is taken from it.
    BaseCentralizadaDto buscarCadastroNoCloud(const nlohmann::ordered_json&) override {
        BaseCentralizadaDto record = get().value();
        record.cargaInicial = true;
        return saveOrUpdate(record);
    }
    // The exception is thrown before the count goes up, so cargas tells how many loads ran to
    // their end, not how many were tried.
    void realizarSincronizacaoInicial(LoadingDialogController&, const BaseCentralizadaDto&) override {
        if (falha) std::rethrow_exception(falha);
        ++cargas;
    }
    bool cadastrada = false;
    // Null means the load succeeds. Keeping an exception_ptr preserves the concrete type, which
    // matters because a cancelled load and a failed one lead to different messages.
    std::exception_ptr falha;
    int cargas = 0;
};

class VerificarEmailPageTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // The same object is held twice: cloud keeps the derived type so that tests can set its
        // fields, while the fixture's service pointer takes it as the base. This comes before any
        // page is opened.
        cloud = std::make_shared<CloudDaPagina>();
        baseCentralizadaService = cloud;
        execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, cpf_cnpj, nome, email, id_cidade) VALUES "
                "('e1', '2026-01-05T09:00:00.000', '12345678000195', 'Mercado Bom Preço', 'fulano@bompreco.com.br', 'c-sp')");
        // With no code stored in app_config, 4821 from this answer is the one the page expects.
        api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"data":{"code":"4821"}})");
        api.answer(QStringLiteral("oskel/consultar"), R"({"data":{"conta_ativada":false}})");
        api.answer(QStringLiteral("oskel/conta_ativada"), R"({"data":{"nome":"Mercado Bom Preço"}})");
        // Runs after the insert above, so the app controller loads the seeded company.
        app->carregarDadosEmpresa();
        app->atualizarInstanciaBaseCentralizada(cloud->get());
    }
    // Returns once the prompt shows the address and the account query has gone out, so digits
    // typed afterwards meet a loaded page. A failed ASSERT ends this helper, not the test that
    // called it.
    void abrir(QSize size = ScreenTest::kLandscape) {
        open(QStringLiteral("/verificar_email"), std::make_shared<VerificarEmailModule>(),
             QStringLiteral("/verificar_email/"), {}, size);
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* prompt = ScreenTest::find<QLabel>(QStringLiteral("Texto prompt email"));
            return prompt && prompt->text().contains(QStringLiteral("@bompreco.com.br"));
        }));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !api.requests().isEmpty() && consultou(); }));
    }
    bool consultou() const { return !bodiesSentTo(QStringLiteral("oskel/consultar")).isEmpty(); }
    static void tecla(const QString& label) { ScreenTest::click(ScreenTest::find(QStringLiteral("btn teclado ") + label)); }
    // Joins the four boxes into one string, with a star for an empty box: after 1, 2 and 3 it
    // gives "123*". The page must be open, as the labels are dereferenced directly.
    static QString caixas() {
        QString shown;
        for (int i = 1; i <= 4; ++i) shown += ScreenTest::find<QLabel>(QStringLiteral("Codigo %1").arg(i))->text();
        return shown;
    }
    static QString linhaIncorreto() { return ScreenTest::find<QLabel>(QStringLiteral("Texto codigo incorreto"))->text(); }

    std::shared_ptr<CloudDaPagina> cloud;
};

TEST_F(VerificarEmailPageTest, AWrongCodeIsFlaggedThenClearedAndTheLineGoesBlank) {
    for (QSize size : {ScreenTest::kLandscape, ScreenTest::kPortrait}) {
        // Puts the code and the resend count back, so the portrait round starts from the same
        // state as the landscape one.
        execute("UPDATE app_config SET codigo_email_verificado = NULL, qtd_reenvio_email_ativacao = 0");
        abrir(size);
        const QString sufixo = size == ScreenTest::kLandscape ? QStringLiteral("_1366x768") : QStringLiteral("_portrait");
        // The local part is masked: the seeded fulano is shown as fu****.
        EXPECT_EQ(ScreenTest::find<QLabel>("Texto prompt email")->text(),
                  QStringLiteral("Digite o código de verificação que enviamos para o e-mail fu****@bompreco.com.br"));
        EXPECT_NE(ScreenTest::find("Btn trocar email"), nullptr) << "an account never activated may change its address";
        EXPECT_EQ(caixas(), QStringLiteral("****"));
        ScreenTest::saveScreenshot(QStringLiteral("verificar_email") + sufixo);
        for (const char* d : {"1", "2", "3"}) tecla(QString::fromLatin1(d));
        EXPECT_EQ(caixas(), QStringLiteral("123*"));
        // The boxes clear 300 ms after the check and the flag 2 s after it, on the test's clock,
        // moved a little at a time until each has: up to 5 s of that clock however slowly the
        // machine runs the steps.
        ManualClock relogio;
        // Checks the condition before each 10 ms step, so the clock stops as soon as it holds,
        // after at most 500 steps. processEvents() lets whatever has fallen due run before the
        // next look.
        const auto noRelogio = [&relogio](const std::function<bool()>& feito) {
            for (int ms = 0; ms < 5000 && !feito(); ms += 10) {
                relogio.advance(10);
                QCoreApplication::processEvents();
            }
            return feito();
        };
        // The fourth digit starts the check, and 1234 differs from 4821. The manual clock already
        // exists here and stands still during the next wait, so the flag cannot expire before it
        // is seen.
        tecla(QStringLiteral("4"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return linhaIncorreto() == QStringLiteral("Código incorreto!"); }));
        ScreenTest::saveScreenshot(QStringLiteral("verificar_email_incorreto") + sufixo);
        EXPECT_TRUE(noRelogio([] { return caixas() == QStringLiteral("****"); }));
        EXPECT_EQ(linhaIncorreto(), QStringLiteral("Código incorreto!")) << "the flag outlasts the cleared boxes";
        // The line returns to a single space, and the comparison is exact.
        EXPECT_TRUE(noRelogio([] { return linhaIncorreto() == QStringLiteral(" "); }));
        // A wrong code must not report the account as activated.
        EXPECT_TRUE(bodiesSentTo(QStringLiteral("oskel/conta_ativada")).isEmpty());
        // Without clearing the requests, consultou() would be true at once in the next round on
        // the strength of this round's query.
        Modular::instance().stop();
        window.reset();
        api.clearRequests();
    }
}

// The keypad works as soon as the page shows, while the code is still being mailed: the code
// typed then is checked once the expected one has come, never against none (which read it as
// wrong and cleared the boxes).
TEST_F(VerificarEmailPageTest, ACodeTypedWhileItIsStillBeingMailedIsCheckedOnceItHasCome) {
    execute("UPDATE app_config SET codigo_email_verificado = NULL, qtd_reenvio_email_ativacao = 0, email_verificado = 0");
    // Replaces the immediate answer from SetUp with the same code 1.5 s late, which leaves time to
    // type all four digits first.
    LoopbackResponse lenta;
    lenta.body = R"({"data":{"code":"4821"}})";
    lenta.delayMs = 1500;
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), lenta);
    // Opened directly because abrir() waits for the account query, and this test needs to type
    // before that is sent.
    open(QStringLiteral("/verificar_email"), std::make_shared<VerificarEmailModule>(), QStringLiteral("/verificar_email/"),
         {}, ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn teclado 8")); }));
    for (const char* d : {"4", "8", "2", "1"}) tecla(QString::fromLatin1(d));
    EXPECT_TRUE(bodiesSentTo(QStringLiteral("oskel/consultar")).isEmpty()) << "typed before the load ended";
    // The fourth digit has been taken but its box stays a star while the check is pending.
    EXPECT_EQ(caixas(), QStringLiteral("482*"));
    // Had the 9 replaced the held 1, the code checked would be 4829 and the route below would not
    // be reached.
    tecla(QStringLiteral("9"));
    EXPECT_EQ(caixas(), QStringLiteral("482*")) << "a key while the code is checked waits for its outcome";
    ScreenTest::saveScreenshot(QStringLiteral("verificar_email_codigo_a_caminho"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return currentRoute() == "/nfe_config/nfe_config_primeiros_passos"; }, 10000))
        << currentRoute().toStdString() << " " << linhaIncorreto().toStdString();
    EXPECT_TRUE(appConfigService->get()->emailVerificado);
}

TEST_F(VerificarEmailPageTest, TheRightCodeLeadsOnAndLoadsACompanyRegisteredInTheCloud) {
    // An unregistered company goes on to the tax document settings with no load, while a
    // registered one is loaded once and lands on the home route.
    const struct {
        const char* name;
        bool cadastrada;
        QString route;
        int cargas;
    } cases[] = {
        {"not on the server, a legal entity", false, "/nfe_config/nfe_config_primeiros_passos", 0},
        {"registered on the server", true, "/", 1},
    };
    for (const auto& c : cases) {
        // Clearing email_verificado each round makes the later check prove that this round set it.
        execute("UPDATE app_config SET codigo_email_verificado = '4821', email_verificado = 0");
        cloud->cadastrada = c.cadastrada;
        cloud->cargas = 0;
        open(QStringLiteral("/verificar_email"), std::make_shared<VerificarEmailModule>(),
             QStringLiteral("/verificar_email/"));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return consultou(); }));
        for (const char* d : {"4", "8", "2", "1"}) tecla(QString::fromLatin1(d));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return currentRoute() == c.route; }, 10000)) << c.name;
        EXPECT_EQ(cloud->cargas, c.cargas) << c.name;
        EXPECT_TRUE(appConfigService->get()->emailVerificado);
        Modular::instance().stop();
        window.reset();
        api.clearRequests();
    }
}

TEST_F(VerificarEmailPageTest, ALocalServerAsksForItsAddressAndSkippingLeadsOnWithoutTheLoad) {
    // The value 2 in this answer is what makes redeLocal() true, and the test waits for that
    // before typing.
    api.answer(QStringLiteral("oskel/consultar"), R"({"data":{"ambiente_servidor_cloud":2}})");
    execute("UPDATE app_config SET codigo_email_verificado = '4821'");
    cloud->cadastrada = true;
    abrir();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return app->baseCentralizada().redeLocal(); }));
    // Both hooks are set before the action that brings up their dialog: this one before the
    // digits, the inner one before the skip button is clicked.
    ScreenTest::whenShown(QStringLiteral("btn pular config ambiente servidor"), [](QWidget* pular) {
        ScreenTest::saveScreenshot(QStringLiteral("verificar_email_ip_servidor"));
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) {
            ScreenTest::saveScreenshot(QStringLiteral("verificar_email_ip_servidor_pular"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("PULAR")));
        });
        ScreenTest::click(pular);
    });
    for (const char* d : {"4", "8", "2", "1"}) tecla(QString::fromLatin1(d));
    // The company is registered, yet skipping the address ends at the settings route that an
    // unregistered one reaches, not at home.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return currentRoute() == QStringLiteral("/nfe_config/nfe_config_primeiros_passos"); }, 10000));
    EXPECT_EQ(cloud->cargas, 0) << "no cloud load after the address was skipped";
}

TEST_F(VerificarEmailPageTest, AFailedLoadIsToldOpensTheSyncSettingsAndStillConcludes) {
    execute("UPDATE app_config SET codigo_email_verificado = '4821'");
    cloud->cadastrada = true;
    cloud->falha = std::make_exception_ptr(AppException(QStringLiteral("Tabela produto recusada.")));
    abrir();
    QString message;
    closeErrorDialog(message);
    // The sync screen comes once the message has been read: left open under it, the message
    // greeted the operator again when he left that screen.
    bool mensagemAbertaSobATela = false;
    // The sync screen appears here as "Pagina provisoria". The hook notes whether the error dialog
    // is still present, then pops the screen so that the flow can conclude at the home route.
    ScreenTest::whenShown(QStringLiteral("Pagina provisoria"), [&](QWidget*) {
        mensagemAbertaSobATela = ScreenTest::find(QStringLiteral("dialog error")) != nullptr;
        Navigator::instance().popRoute();
    }, 10000);
    for (const char* d : {"4", "8", "2", "1"}) tecla(QString::fromLatin1(d));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return currentRoute() == QStringLiteral("/"); }, 10000));
    EXPECT_EQ(message, QStringLiteral("Houve um erro durante o processo de sincronização, você será redirecionado "
                                      "para a tela de sincronização."));
    EXPECT_FALSE(mensagemAbertaSobATela);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

// An operator who cancels the load is told that sync can be switched on later in the settings
// and goes on once he has read it, without the sync screen.
TEST_F(VerificarEmailPageTest, ACancelledLoadIsToldAndConcludesWithoutTheSyncSettings) {
    execute("UPDATE app_config SET codigo_email_verificado = '4821'");
    cloud->cadastrada = true;
    cloud->falha = std::make_exception_ptr(LoadingDialogCancelException());
    abrir();
    QString message;
    closeErrorDialog(message);
    // No hook waits for the sync screen in this test: if it were opened, nothing here would pop
    // it.
    for (const char* d : {"4", "8", "2", "1"}) tecla(QString::fromLatin1(d));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return currentRoute() == QStringLiteral("/"); }, 10000))
        << currentRoute().toStdString();
    EXPECT_EQ(message, QStringLiteral("O processo de sincronização foi cancelado.\nVocê poderá continuar utilizando o "
                                      "aplicativo, e se desejar ativar a sincronização novamente, pode ativá-la nas "
                                      "configurações. "));
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(VerificarEmailPageTest, TheAddressChangesInItsDialogAndTheResendIsLimited) {
    abrir();
    api.answer(QStringLiteral("oskel/trocar_email"), R"({"data":{"codigo_verificacao_email":"9753"}})");
    ScreenTest::whenShown(QStringLiteral("TextForm novo email"), [](QWidget* campo) {
        // Confirming before anything is typed must leave the dialog open, since the same field is
        // filled in next and submitted with Return.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar troca email")));
        ScreenTest::saveScreenshot(QStringLiteral("verificar_email_trocar_invalido"));
        ScreenTest::type(campo, QStringLiteral("compras@bompreco.com.br"));
        ScreenTest::saveScreenshot(QStringLiteral("verificar_email_trocar"));
        ScreenTest::press(campo, Qt::Key_Return);
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn trocar email")));
    ASSERT_TRUE(ScreenTest::waitFor([] {
        // After the change the prompt ends with the whole new address, unlike the masked one shown
        // on opening.
        return ScreenTest::find<QLabel>("Texto prompt email")->text().endsWith(QStringLiteral("compras@bompreco.com.br"));
    }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    EXPECT_EQ(dadosEmpresaService->get()->email, QStringLiteral("compras@bompreco.com.br"));

    // The first e-mail and two resends inside the hour: the next one is refused.
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"code":"1357"})");
    // Three clicks bring the stored count to 3; the fourth, made below once the dialog hook is
    // set, is the refused one.
    for (int i = 0; i < 3; ++i) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reenviar email")));
        ASSERT_TRUE(ScreenTest::settle());
    }
    EXPECT_EQ(appConfigService->get()->qtdReenvioEmailAtivacao, 3);
    QString message;
    closeErrorDialog(message, QStringLiteral("verificar_email_limite_reenvio"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reenviar email")));
    ASSERT_TRUE(ScreenTest::settle());
    // The wording comes from the controller's own constant, so just the number 59 is fixed by the
    // test.
    EXPECT_EQ(message, VerificarEmailController::kLimiteReenvio.arg(59));
}

}  // namespace
