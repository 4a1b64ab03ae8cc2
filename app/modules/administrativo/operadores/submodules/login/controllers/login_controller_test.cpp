/*
 * Drives LoginController over the test database: operators are registered, the controller is
 * opened and loaded, the form is filled through its setters, and the result is read back from the
 * application controller, the settings row and the `login` table. Services live in the fixture
 * while the controller is replaced, so a second abrir() plays a new start of the application over
 * the same stored state. Tests of the recovery e-mail also replace the remote API and the clock,
 * and both have to be in place before the first send.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include "app/modules/administrativo/operadores/submodules/login/controllers/login_controller.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "testing/screen_testing.h"

namespace login_controller_test {

using F = EnumFuncaoOperador;

// Gives each test one set of services shared by the controller and the assertions, so what the
// controller writes is what the test reads back. Helpers throw on refusal instead of asserting,
// which lets a test compare the message through falha().
class LoginControllerTest : public OperadoresDatabaseTest {
protected:
    // The login page opened afresh, as at every start.
    LoginController& abrir(const QString& cnpjIsento = QString()) {
        // The new controller is built before the assignment destroys the old one. A reference
        // taken from an earlier abrir() dangles afterwards, so tests take the new reference or go
        // through `controller`.
        controller = std::make_unique<LoginController>(loginService, operadorService, appConfig(), *app, caixas, cnpjIsento);
        controller->load();
        return *controller;
    }

    std::shared_ptr<IAppConfigService> appConfig() { return localServices.appConfig; }

    // The company of the stand-in's recovery e-mails, as the application knows it.
    OskelApiTestCompany recuperacaoPelo(OskelApiStandIn& api) {
        // The served answers and the application's company have to be set together: enviarEmail()
        // refuses to run while the application has no company data.
        const OskelApiTestCompany empresa = OskelApiTestCompany::mercadoExemplo();
        api.serveTestCompany(empresa);
        DadosEmpresaDto dados;
        // Written with punctuation here, while the exempt company is later given to abrir() as the
        // bare digits 11222333000181; the exemption has to hold across the two spellings.
        dados.cpfCnpj = "11.222.333/0001-81";
        app->setDadosEmpresa(dados);
        return empresa;
    }

    // Marks a remembered entry with "*", so one list comparison checks order, presence and
    // remembered state together: "ana*", "bruno" means that only ana has a usable remembered
    // password.
    QStringList logins() const {
        QStringList lista;
        for (const LoginStore& e : controller->operadores()) lista << e.login + (e.lembrada() ? "*" : "");
        return lista;
    }

    // Follows the order of the page: the three setters fill the form, then realizarLogin() reads
    // it. A refusal leaves as an exception.
    void entrar(const QString& login, const QString& senha, bool lembrar) {
        controller->setLogin(login);
        controller->setSenha(senha);
        controller->setLembrarLogin(lembrar);
        controller->realizarLogin();
    }

    AppController::Services localServices = localAppControllerServices();
    std::shared_ptr<LoginService> loginService = std::make_shared<LoginService>();
    // Built on the local repositories, so a register opened through this service is a row that a
    // test can later close with plain SQL.
    std::shared_ptr<FechamentoCaixaService> caixas = std::make_shared<FechamentoCaixaService>(
        std::make_shared<FechamentoCaixaRepositoryLocal>(),
        FechamentoCaixaService::Fontes{std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
                                       std::make_shared<VendaRepositoryLocal>()});
    // Being the last member it is destroyed first, ahead of the services above and of the base
    // class with its `app`.
    std::unique_ptr<LoginController> controller;
};

// Loading with no operators must leave an empty form rather than fail, and submitting that form
// gives the same message as a wrong password.
TEST_F(LoginControllerTest, WithoutOperatorsNothingIsOfferedAndNobodyLogsIn) {
    LoginController& c = abrir();
    EXPECT_TRUE(c.operadores().isEmpty());
    EXPECT_FALSE(c.operadorLogado());
    EXPECT_TRUE(c.login().isEmpty());
    EXPECT_FALSE(c.temSenha());
    EXPECT_EQ(falha([&] { c.realizarLogin(); }), "Usuário não encontrado com este login e senha.");
}

// "ana" and "Ana" are two different operators here, so a comparison that ignores case anywhere on
// the way would let a wrong pair in.
TEST_F(LoginControllerTest, LoginsAreExactSupervisorsAreRefusedAndARefusalChangesNothing) {
    cadastrar("Ana", "ana", "1");
    cadastrar("Ana grande", "Ana", "2", F::caixa);
    cadastrar("Sueli", "sueli", "3", F::supervisor);
    abrir();
    // "Ana" was registered second but sorts first, because an upper-case A has a lower character
    // code than a lower-case one.
    EXPECT_EQ(logins(), (QStringList{"Ana", "ana"})) << "capitals first, supervisors never";

    const AppConfigDto antes = *appConfig()->get();
    // Each case breaks one rule: a login in other capitals, the password of the operator whose
    // login differs only in case, a leading space that must not be trimmed, and a supervisor whose
    // password is right but who gets a message of its own.
    const struct {
        QString login, senha, erro;
    } recusas[] = {
        {"ANA", "1", "Usuário não encontrado com este login e senha."},
        {"ana", "2", "Usuário não encontrado com este login e senha."},
        {"ana", " 1", "Usuário não encontrado com este login e senha."},
        {"sueli", "3", SupervisorNaoPodeFazerLoginException().message()},
    };
    for (const auto& r : recusas) {
        // Remembering is switched on so that a row or setting written before the check would show
        // up in the counts below.
        EXPECT_EQ(falha([&] { entrar(r.login, r.senha, true); }), r.erro) << r.login.toStdString();
    }
    EXPECT_FALSE(app->operador());
    EXPECT_EQ(count("SELECT COUNT(*) FROM login"), 0);
    EXPECT_EQ(appConfig()->get()->idOperador, antes.idOperador);
}

// The maker counts each login, made in the operator's name: the report is raised after the
// operator became the application's.
TEST_F(LoginControllerTest, ALoginIsReportedInTheOperatorsName) {
    // Created before the login so that it is there to receive the report.
    ColetaDadosStandIn uso;
    // A second operator, registered first, makes sure the report names whoever logged in and not
    // simply the first one found.
    cadastrar("Admin", "admin", "0");
    cadastrar("Ana", "ana", "1", F::caixa);
    abrir();
    entrar("ana", "1", false);
    // The report arrives some time after realizarLogin() returns, so the test waits for it before
    // counting; exactly one must have been sent.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    const QList<LoopbackRequest> enviados = uso.usageRequestsTo(QStringLiteral("Main/Inserir"));
    ASSERT_EQ(enviados.size(), 1);
    const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(enviados.first().body.toStdString());
    EXPECT_EQ(corpo.at("evento"), "Login");
    EXPECT_EQ(corpo.at("detalhe").at("usuario"), "ana");
    // The function travels as its description text, not as the number of the enum.
    EXPECT_EQ(corpo.at("detalhe").at("funcaoUsuario"), EnumFuncaoOperadorExtension::descricao(F::caixa).toStdString());
    EXPECT_EQ(corpo.at("detalhe").at("ambienteServidor"), "Nuvem");
}

TEST_F(LoginControllerTest, ARememberedLoginFillsTheFormAndNoClearPasswordIsKeptAnywhere) {
    const OperadorDto ana = cadastrar("Ana", "ana", "segredo-da-ana");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    abrir();
    entrar("ana", "segredo-da-ana", true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE id_operador = ?", {ana.base->id}), 1);
    // The settings receive the stored form of the password, the same value that
    // OperadorSenha::armazenada() gives for the typed text.
    EXPECT_EQ(appConfig()->get()->senhaOperadorLogado, OperadorSenha::armazenada("segredo-da-ana"));

    // The second start finds the remembered row and selects its operator. usarNovaConta() is then
    // false, which is what makes the page lock the password field.
    LoginController& c = abrir();
    EXPECT_EQ(logins(), (QStringList{"ana*", "bruno"}));
    ASSERT_TRUE(c.operadorSelecionado());
    EXPECT_EQ(c.operadorSelecionado()->login, "ana");
    EXPECT_FALSE(c.usarNovaConta());
    EXPECT_TRUE(c.temSenha());
    // Emptied first, so that an operator found after the next call can only come from that login
    // and not from the loading.
    app->setOperador(std::nullopt);
    c.realizarLogin();  // nothing typed
    ASSERT_TRUE(app->operador());
    EXPECT_EQ(app->operador()->nome, "Ana");

    // The clear text is nowhere: not in the application, the list, the settings or a table.
    const QString clara = "segredo-da-ana";
    EXPECT_NE(app->operador()->senha, clara);
    EXPECT_EQ(app->operador()->senha, OperadorSenha::armazenada(clara));
    for (const LoginStore& e : c.operadores()) EXPECT_NE(e.senha, clara);
    // Logging in again with "remember" off keeps the operator's remembered row but not the
    // application's remembered password.
    EXPECT_EQ(appConfig()->get()->idOperador, ana.base->id);
    EXPECT_TRUE(appConfig()->get()->senhaOperadorLogado.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE id_operador = ?", {ana.base->id}), 1);
    // The clear text is bound as a parameter and searched for in the three tables that have a
    // password column.
    for (const char* sql : {"SELECT COUNT(*) FROM login WHERE senha = ?", "SELECT COUNT(*) FROM operador WHERE senha = ?",
                            "SELECT COUNT(*) FROM app_config WHERE senha_operador_logado = ?"})
        EXPECT_EQ(count(sql, {clara}), 0) << sql;
}

TEST_F(LoginControllerTest, NothingDecryptsAStoredPassword) {
    // A stored form no cipher could produce: any decryption on the way would fail on it.
    const OperadorDto ana = cadastrar("Ana", "ana", "1");
    // Written by SQL so that the text reaches the table exactly as given, without passing through
    // OperadorSenha.
    db()->execute("UPDATE operador SET senha = 'nao-e-cifra'");
    // Read again after the update: the remembered row must carry the same raw text as the
    // operator, since a remembered password counts only while the two are equal.
    LoginDto lembrado = LoginDto::novo(*operadorService->getById(ana.base->id));
    loginService->saveOrUpdate(lembrado);
    AppConfigDto config = *appConfig()->get();
    config.idOperador = ana.base->id;
    // The settings get the same text too, so operator, remembered row and settings agree and the
    // login can succeed by comparing stored forms alone.
    config.senhaOperadorLogado = "nao-e-cifra";
    appConfig()->saveOrUpdate(config);

    LoginController& c = abrir();
    EXPECT_FALSE(c.usarNovaConta());
    c.realizarLogin();
    EXPECT_EQ(app->operador()->senha, "nao-e-cifra");
}

TEST_F(LoginControllerTest, APasswordChangedElsewhereDropsItsRememberedRowFromTheList) {
    const OperadorDto ana = cadastrar("Ana", "ana", "1");
    abrir();
    entrar("ana", "1", true);
    // Changes the password through the service and not through the login, so the remembered row
    // still holds the stored form of "1" while the operator now has that of "2".
    OperadorDto trocada = *operadorService->getById(ana.base->id);
    trocada.senha = OperadorSenha::armazenada("2");
    operadorService->saveOrUpdate(trocada);

    LoginController& c = abrir();
    EXPECT_EQ(logins(), (QStringList{"ana"})) << "listed once, without a password";
    // With no usable remembered password the form asks for a typed one, although the old row is
    // still in the table.
    EXPECT_TRUE(c.usarNovaConta());
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE data_hora_deletado IS NULL"), 1) << "kept, not deleted";

    // The same password again updates the row it has; a new one adds a row.
    entrar("ana", "2", true);
    // Two rows now: the old one for password "1" and a new one for "2".
    EXPECT_EQ(count("SELECT COUNT(*) FROM login"), 2);
    abrir();
    entrar("ana", "2", true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM login"), 2);
    // The third login found the row for "2" and stamped it as changed. The row for "1" was never
    // touched, hence one stamped row out of two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE data_hora_ultima_alteracao IS NOT NULL"), 1);
}

TEST_F(LoginControllerTest, WithoutRememberTheOperatorIsPreselectedButThePasswordMustBeTyped) {
    const OperadorDto ana = cadastrar("Ana", "ana", "1");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    abrir();
    // Bruno comes second in the list, so his preselection at the next start can only come from the
    // settings and not from taking the first entry.
    entrar("bruno", "b", false);
    const AppConfigDto config = *appConfig()->get();
    // The operator's id is kept even without "remember"; only the password is left out.
    EXPECT_EQ(config.idOperador, operadorService->getByLogin("bruno")->base->id);
    EXPECT_TRUE(config.senhaOperadorLogado.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM login"), 0);

    LoginController& c = abrir();
    EXPECT_EQ(c.operadorSelecionado()->login, "bruno");
    EXPECT_EQ(c.login(), "bruno");
    EXPECT_TRUE(c.usarNovaConta());
    EXPECT_FALSE(c.temSenha());
    // Choosing another entry must also replace the login in the form, otherwise the next
    // submission would still go out as bruno.
    c.setOperadorSelecionado(c.operadores().first());
    EXPECT_EQ(c.login(), "ana");
    (void)ana;
}

// Forgetting drops the password and keeps the selection, so the user can type a password straight
// away.
TEST_F(LoginControllerTest, ForgettingAPasswordKeepsTheOperatorSelectedWithAnEmptyEditableField) {
    cadastrar("Ana", "ana", "1");
    abrir();
    entrar("ana", "1", true);
    LoginController& c = abrir();
    ASSERT_FALSE(c.usarNovaConta());
    c.esquecerOperador();
    EXPECT_EQ(c.operadorSelecionado()->login, "ana");
    EXPECT_EQ(c.login(), "ana");
    EXPECT_FALSE(c.temSenha());
    EXPECT_TRUE(c.usarNovaConta());
    EXPECT_FALSE(c.lembrarLogin());
    EXPECT_FALSE(app->operador()) << "the remembered operator was this one";
    // Counts rows without a deletion date, the ones that still offer a remembered password.
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE data_hora_deletado IS NULL"), 0);
    EXPECT_EQ(logins(), (QStringList{"ana"}));
    // A second call finds no remembered password to forget and is refused.
    EXPECT_EQ(falha([&] { c.esquecerOperador(); }), "Usuário não encontrado.");
}

TEST_F(LoginControllerTest, TheRecoveryFindsTheOperatorByItsExactLogin) {
    cadastrar("Ana", "ana", "1");
    LoginController& c = abrir();
    EXPECT_EQ(c.getOperador("ana").nome, "Ana");
    // A login of spaces only is rejected with a message of its own instead of being looked up.
    EXPECT_EQ(falha([&] { c.getOperador("  "); }), "Preencha o login.");
    EXPECT_EQ(falha([&] { c.getOperador("Ana"); }), "Usuário não encontrado com o login: Ana.");
}

TEST_F(LoginControllerTest, ThreeRecoveryEmailsAnHourAndThenTheExactMinutesLeft) {
    OskelApiStandIn api;
    const OskelApiTestCompany empresa = recuperacaoPelo(api);
    // Time stands still unless the test advances it, which makes the minutes in the messages
    // exact.
    ManualClock relogio(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));

    LoginController& c = abrir();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.enviarEmail(), empresa.codigoEmail);
    const QString limite = "Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde %1 minuto(s).";
    // All three sends happened at 9:00, so the fourth at the same instant has the whole hour of 60
    // minutes to wait.
    EXPECT_EQ(falha([&] { c.enviarEmail(); }), limite.arg(60));
    // The clock now stands at 9:59, and 60 - 59 leaves 1 minute.
    relogio.advance(59 * 60 * 1000);
    EXPECT_EQ(falha([&] { c.enviarEmail(); }), limite.arg(1));
    relogio.advance(30 * 1000);  // within the last minute the counter starts again
    EXPECT_EQ(c.enviarEmail(), empresa.codigoEmail);
    // The counter restarted at 1 with the send at 9:59:30; had it gone on counting it would be 4.
    EXPECT_EQ(appConfig()->get()->qtdReenvioEmailRecuperarSenha, 1);
    // Three sends at 9:00 and one at 9:59:30. The two refused calls must not have reached the
    // server.
    EXPECT_EQ(api.requestsTo("operador/confirmar_email").size(), 4);

    // The counter lives in the settings row: a new start counts on.
    EXPECT_EQ(abrir().enviarEmail(), empresa.codigoEmail);
    EXPECT_EQ(controller->enviarEmail(), empresa.codigoEmail);
    EXPECT_FALSE(falha([&] { controller->enviarEmail(); }).isNull());
    // The exempt company is never held back.
    EXPECT_EQ(abrir("11222333000181").enviarEmail(), empresa.codigoEmail);
}

// Guards against a lost count: the send runs on a worker, while the controller keeps a copy of the
// settings that a later login writes back.
TEST_F(LoginControllerTest, RecoveryEmailsSentFromAWorkerReachTheLoginsCopyOfTheSettingsOnItsOwnThread) {
    OskelApiStandIn api;
    const OskelApiTestCompany empresa = recuperacaoPelo(api);
    ManualClock relogio(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    cadastrar("Ana", "ana", "1");
    LoginController& c = abrir();

    // As the recovery runs them: each send off the screen's thread, the screen turning meanwhile.
    for (int i = 0; i < 3; ++i) {
        QString codigo;
        // Joined at once, so the references to `c` and `codigo` outlive the thread and both
        // threads never use the controller at the same time.
        std::thread worker([&c, &codigo] { codigo = c.enviarEmail(); });
        worker.join();
        EXPECT_EQ(codigo, empresa.codigoEmail);
        // Lets this thread run what the worker posted to it; without this turn the controller's
        // copy of the settings could stay behind the saved row.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(appConfig()->get()->qtdReenvioEmailRecuperarSenha, 3);
    // The login that follows saves its copy of the settings: the count it holds is the sent one.
    entrar("ana", "1", false);
    EXPECT_EQ(appConfig()->get()->qtdReenvioEmailRecuperarSenha, 3);
    EXPECT_FALSE(falha([&] { c.enviarEmail(); }).isNull()) << "the fourth within the hour is refused";
}

TEST_F(LoginControllerTest, TheRecoveryNeedsTheCompanyAndACodeInTheAnswer) {
    OskelApiStandIn api;
    LoginController& c = abrir();
    // Refused for lack of company data before anything is counted, as the count of 1 at the end
    // shows.
    EXPECT_EQ(falha([&] { c.enviarEmail(); }), "Não foi possível encontrar os dados da empresa.");
    DadosEmpresaDto dados;
    dados.cpfCnpj = "11222333000181";
    app->setDadosEmpresa(dados);
    // The token request succeeds and the e-mail request answers without a code, so the failure
    // comes from reading the answer and not from the connection.
    api.answer("token/generate", QByteArray(R"({"token":"t"})"));
    api.answer("operador/confirmar_email", QByteArray(R"({"mensagem":"ok"})"));
    EXPECT_EQ(falha([&] { c.enviarEmail(); }), "Não foi possível gerar o código de verificação.");
    EXPECT_EQ(appConfig()->get()->qtdReenvioEmailRecuperarSenha, 1) << "counted all the same";
}

// The question depends on who used the application last on this device, which the settings hold,
// and not on who opened the register.
TEST_F(LoginControllerTest, AnotherOperatorIsAskedBeforeTakingOverTheRegisterTheLastOneLeftOpen) {
    const OperadorDto ana = cadastrar("Ana", "ana", "1");
    const OperadorDto bia = cadastrar("Bia", "bia", "2", F::caixa);
    abrir();
    // Makes Ana the last operator; the new start that follows has to recover her from the stored
    // settings.
    entrar("ana", "1", false);
    abrir();
    EXPECT_EQ(controller->perguntaAssumirCaixa(bia), std::nullopt) << "no register open";

    caixas->abrirCaixa(BaseCentralizadaState::idDispositivo(), QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 0);
    // Ana's name is not passed in: it comes from the last login.
    EXPECT_EQ(controller->perguntaAssumirCaixa(bia),
              QStringLiteral("O caixa deste dispositivo foi deixado aberto por Ana. Deseja continuar com esse caixa?"));
    EXPECT_EQ(controller->perguntaAssumirCaixa(ana), std::nullopt) << "her own register";

    // Once Bia took it over, she is the one who left it open.
    entrar("bia", "2", false);
    abrir();
    EXPECT_EQ(controller->perguntaAssumirCaixa(bia), std::nullopt);
    // The register is still the same open one, but the last operator is now Bia, so the roles are
    // reversed and Ana is the one asked.
    EXPECT_NE(controller->perguntaAssumirCaixa(ana), std::nullopt);

    // Closed behind the controller's back and without a new abrir(), so the register must be read
    // again at each question.
    db()->execute("UPDATE fechamento_caixa SET data_fechamento = '2026-03-02T18:00:00.000'");
    EXPECT_EQ(controller->perguntaAssumirCaixa(ana), std::nullopt) << "closed";
}

}  // namespace login_controller_test
