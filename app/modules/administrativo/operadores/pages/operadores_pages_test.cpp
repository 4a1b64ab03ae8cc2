/*
 * Drives the operator screens end to end: the login, the operator list, the registration form in
 * its full and onboarding variants, and the password recovery page. A test registers operators
 * through the fixture, navigates by route, acts on widgets found by their keys, then compares what
 * is shown with what was stored and who is logged in. Pages open and saves finish asynchronously,
 * so the tests wait for a page, a condition or settled screens before reading a result. The answer
 * to an expected dialog is registered before the action that opens it, because the action itself
 * gives no later chance to step in. The application's current operator and the local database are
 * the state that links one screen to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QThread>
#include <QTest>
#include <QToolButton>

#include "app/modules/administrativo/operadores/pages/operador_busca_page.h"
#include "app/modules/administrativo/operadores/pages/operador_cadastro_page.h"
#include "app/modules/administrativo/operadores/submodules/login/pages/login_page.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/form_fields/senha_form_field_widget.h"

namespace operadores_pages_test {

using F = EnumFuncaoOperador;

// Adds the steps these tests repeat to the shared screen fixture. The finders look their widget up
// again at each call instead of keeping a pointer, so after a navigation they read the page that
// is open now.
class OperadoresPagesTest : public OperadoresScreenTest {
protected:
    // Remembers `operador`'s password on this device, as a login with "Lembrar senha" does.
    void lembrar(const OperadorDto& operador) {
        // A remembered login lives in two places, and both are written here: the login record, and
        // the device's configuration, which names the operator who logged in last and holds his
        // stored password. The operator must have been saved before, since base->id is read below.
        LoginService().saveOrUpdate(LoginDto::novo(operador));
        const std::shared_ptr<AppConfigService> config = localAppControllerServices().appConfig;
        // Starts from a copy of the current configuration, so that only the two operator fields
        // change and the other settings are written back as they were.
        AppConfigDto registro = *config->get();
        registro.idOperador = operador.base->id;
        registro.senhaOperadorLogado = operador.senha;
        config->saveOrUpdate(registro);
    }
    static QComboBox* logins() { return ScreenTest::find<QComboBox>(QStringLiteral("CamposLoginDropDownButton")); }
    static QLineEdit* senha() { return ScreenTest::find<QLineEdit>(QStringLiteral("CampoSenhaFormField")); }
    // Null means that no such widget is on screen; the tests use that to check that something is
    // absent as well as present.
    static QWidget* visivel(const QString& key) { return ScreenTest::find(key); }
    // Chooses a login as a user would. The item is found by its data, not by its caption. A failed
    // ASSERT here leaves only this helper: the test goes on with the previous login still chosen.
    static void escolher(const QString& login) {
        QComboBox* combo = logins();
        const int i = combo->findData(login);
        ASSERT_GE(i, 0) << login.toStdString();
        combo->setCurrentIndex(i);
        // QComboBox emits activated only for a user's own choice, not for setCurrentIndex, so it
        // is emitted by hand for whatever listens to that signal.
        emit combo->activated(i);
    }
    // Waits for the page and also for its list of logins to be filled, so that a test can choose
    // one straight away. At least one operator who may log in has to be registered first, or the
    // condition is never met.
    static LoginPage* abrirLogin() {
        Modular::instance().navigate(QStringLiteral("/operador/login/"));
        return ScreenTest::shownWhen<LoginPage>(QStringLiteral("LoginPage"), [](LoginPage*) { return logins()->count() > 0; });
    }
    // The key only says that a placeholder page is showing; its "titulo" property is what tells
    // that the page stands for the home screen.
    static bool noInicio() {
        return ScreenTest::waitFor([] {
            QWidget* pagina = ScreenTest::find(QStringLiteral("Pagina provisoria"));
            return pagina && pagina->property("titulo").toString() == QStringLiteral("Início");
        });
    }
    // Answers the question about taking over a register another operator left open, once it
    // shows, keeping its text in `pergunta`.
    static void responderTomadaDoCaixa(QString& pergunta, bool assumir) {
        // `pergunta` is held by reference and written only when the dialog shows, so it must
        // outlive the action that follows. If nothing is asked it stays empty, and the caller's
        // check of its text fails. Declining is done with Escape, taking over with the confirm
        // button.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&pergunta, assumir](QWidget* dialogo) {
            pergunta = mensagemDoErro(dialogo);
            if (assumir)
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
            else
                QTest::keyClick(dialogo->window(), Qt::Key_Escape);
        });
    }
    // The role whose tile shows chosen; none when no tile does.
    static std::optional<F> funcaoEscolhida() {
        // Asks the radio inside each tile, whose key is the prefix plus the role's description, as
        // in "Operador-Supervisor". A tile that is not on screen is skipped, so a form without
        // role tiles gives no role.
        for (const F funcao : EnumFuncaoOperadorExtension::values()) {
            QWidget* tile = ScreenTest::find(QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao));
            if (tile && tile->findChild<QRadioButton*>()->isChecked()) return funcao;
        }
        return std::nullopt;
    }
    // Flattens each row to "avatar title/subtitle/badge" in the model's order, so one comparison
    // covers content and order alike. A row without a badge ends in a slash: "B Bruno/Caixa/".
    static QStringList linhas(OperadorBuscaPage* page) {
        QStringList rows;
        for (int i = 0; i < page->model().rowCount(); ++i) {
            const DefaultListTile tile = page->model().item(i).tile;
            rows << tile.avatar + QLatin1Char(' ') + tile.title + QLatin1Char('/') + tile.subtitle + QLatin1Char('/') + tile.badge;
        }
        return rows;
    }
};

TEST_F(OperadoresPagesTest, ARememberedPasswordStandsAsStarsAndLogsInWithoutTyping) {
    // No role is passed for Ana. She is an administrator then, as the list shows for the same call
    // in a later test.
    const OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    cadastrar("Sueli", "sueli", "s", F::supervisor);
    lembrar(ana);
    ASSERT_NE(abrirLogin(), nullptr);

    QStringList itens;
    for (int i = 0; i < logins()->count(); ++i) itens << logins()->itemText(i);
    EXPECT_EQ(itens, (QStringList{"ana", "bruno"})) << "supervisors never log in";
    EXPECT_EQ(logins()->currentText(), QStringLiteral("ana"));
    // Eight stars stand for a password of seven letters, so the field gives away neither the
    // password nor its length. It is read-only as well, which keeps the stars from being edited
    // into something that looks typed.
    EXPECT_EQ(senha()->text(), QStringLiteral("********"));
    EXPECT_EQ(senha()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(senha()->isReadOnly());
    EXPECT_EQ(visivel(QStringLiteral("Btn senha")), nullptr) << "a remembered password is never shown";
    EXPECT_NE(visivel(QStringLiteral("EsquecerSenhaButton")), nullptr);
    EXPECT_EQ(visivel(QStringLiteral("LembrarLoginCheckbox")), nullptr);
    EXPECT_NE(visivel(QStringLiteral("LoginPageLarge")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("login_lembrado_1366x768"));

    // The check may run on a worker, but the application's operator changes on its own thread,
    // where the screens that observe it live.
    QList<QThread*> threads;
    // With a direct connection the lambda runs on the thread that emits the signal, which is the
    // thread to be checked. A queued or automatic connection would move the call to the thread of
    // `app`, and the check would pass wherever the change was made.
    QObject::connect(app.get(), &AppController::operadorChanged, app.get(),
                     [&threads] { threads << QThread::currentThread(); }, Qt::DirectConnection);
    clicar(QStringLiteral("btn entrar"));
    ASSERT_TRUE(noInicio());
    // Comparing with a list of one entry also checks that the change was announced exactly once.
    EXPECT_EQ(threads, QList<QThread*>{app->thread()});
    ASSERT_TRUE(app->operador());
    EXPECT_EQ(app->operador()->login, QStringLiteral("ana"));
    EXPECT_EQ(app->operador()->senha, OperadorSenha::armazenada("segredo")) << "only the stored form is held";
}

TEST_F(OperadoresPagesTest, TakingOverTheRegisterAnotherOperatorLeftOpenIsAskedAndDecliningLogsNobodyIn) {
    const OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    lembrar(ana);
    // The row opens a register on this device and has no closing data. It names no operator: what
    // ties Ana to the device is lembrar(ana), which records her as the one who logged in last.
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) "
                  "VALUES ('c1', '2026-03-02T08:00:00.000', ?)",
                  {BaseCentralizadaState::idDispositivo()});
    ASSERT_NE(abrirLogin(), nullptr);
    escolher(QStringLiteral("bruno"));
    digitar(QStringLiteral("CampoSenhaFormField"), QStringLiteral("b"));

    // Declining has to come first: it leaves the login page open with Bruno and his password still
    // in place, so pressing Enter again repeats the question. Accepting goes to the home screen
    // and ends the login.
    for (const bool assumir : {false, true}) {
        SCOPED_TRACE(assumir);
        QString pergunta;
        responderTomadaDoCaixa(pergunta, assumir);
        ScreenTest::press(senha(), Qt::Key_Return);
        // The question and its answer happen while the screens settle, so `pergunta` can be read
        // only after this.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(pergunta.contains(QStringLiteral("O caixa deste dispositivo foi deixado aberto por Ana. Deseja continuar com esse caixa?")))
            << pergunta.toStdString();
        if (!assumir) {
            EXPECT_FALSE(app->operador());
            EXPECT_NE(visivel(QStringLiteral("LoginPage")), nullptr);
        }
    }
    ASSERT_TRUE(noInicio());
    EXPECT_EQ(app->operador()->login, QStringLiteral("bruno"));
}

TEST_F(OperadoresPagesTest, EnterClosesTheRefusedLoginsErrorSoTheOperatorTypesOnWithoutTheMouse) {
    cadastrar("Ana", "ana", "segredo");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    ASSERT_NE(abrirLogin(), nullptr);
    escolher(QStringLiteral("bruno"));
    digitar(QStringLiteral("CampoSenhaFormField"), QStringLiteral("errada"));
    // Tells that the error really appeared. Without it, the wait below for the dialog to be gone
    // would also succeed if none had ever been shown.
    bool mostrado = false;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&mostrado](QWidget* dialogo) {
        mostrado = true;
        // The key goes to the widget that has the focus inside the dialog, where a keyboard would
        // send it, and to the dialog itself if none has. This covers both the initial focus and
        // the closing by Enter.
        QTest::keyClick(dialogo->focusWidget() ? dialogo->focusWidget() : dialogo, Qt::Key_Return);
    });
    ScreenTest::press(senha(), Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("dialog error")) == nullptr; }));
    EXPECT_FALSE(app->operador());
}

TEST_F(OperadoresPagesTest, ATypedPasswordIsCheckedAndTheSmallWindowTakesTheWholeWidth) {
    cadastrar("Ana", "ana", "segredo");
    cadastrar("Bruno", "bruno", "b", F::caixa);
    // At 991 pixels wide the page uses its small layout; the first test finds the large one at the
    // fixture's own window size.
    ScreenTest::showAt(window.get(), QSize(991, 768));
    ASSERT_NE(abrirLogin(), nullptr);
    EXPECT_NE(visivel(QStringLiteral("LoginPageSmall")), nullptr);
    EXPECT_NE(visivel(QStringLiteral("LembrarLoginCheckbox")), nullptr);
    EXPECT_NE(visivel(QStringLiteral("Btn senha")), nullptr);

    // No password has been typed yet, so the form itself has to refuse: the error stands on the
    // field and nobody is logged in.
    clicar(QStringLiteral("btn entrar"));
    EXPECT_EQ(erroDe(QStringLiteral("CampoSenhaFormField")), QStringLiteral("Campo obrigatório"));
    EXPECT_FALSE(app->operador());
    ScreenTest::saveScreenshot(QStringLiteral("login_991x768"));

    escolher(QStringLiteral("bruno"));
    // Differs from Bruno's password "b" only in case, so a comparison that ignored case would let
    // him in.
    digitar(QStringLiteral("CampoSenhaFormField"), QStringLiteral("B"));
    EXPECT_EQ(senha()->echoMode(), QLineEdit::Password);
    clicar(QStringLiteral("Btn senha"));
    EXPECT_EQ(senha()->echoMode(), QLineEdit::Normal) << "a typed password may be shown";
    QString erro;
    aoErro(erro);
    ScreenTest::press(senha(), Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(erro, QStringLiteral("Usuário não encontrado com este login e senha.|")) << "case matters";
    EXPECT_FALSE(app->operador());

    // The refused attempt left the page open, so the same form is used again. The box is ticked
    // before the login, because it decides whether this login is remembered.
    marcar(QStringLiteral("LembrarLoginCheckbox"));
    digitar(QStringLiteral("CampoSenhaFormField"), QStringLiteral("b"));
    ScreenTest::press(senha(), Qt::Key_Return);
    ASSERT_TRUE(noInicio());
    EXPECT_EQ(app->operador()->login, QStringLiteral("bruno"));
    // Searches by the stored form of "b", so a row that had kept the password as typed would not
    // be counted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE senha = ?", {OperadorSenha::armazenada("b")}), 1);

    // Next time the remembered password stands in; forgetting it brings the box back.
    ASSERT_NE(abrirLogin(), nullptr);
    EXPECT_EQ(logins()->currentText(), QStringLiteral("bruno"));
    EXPECT_EQ(senha()->text(), QStringLiteral("********"));
    // Registered before the click, since forgetting a password is confirmed in a dialog first.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { clicar(QStringLiteral("btn confirmar")); });
    clicar(QStringLiteral("EsquecerSenhaButton"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(logins()->currentText(), QStringLiteral("bruno"));
    // Forgetting clears the stars and makes the field editable again, but keeps Bruno chosen, so
    // he only has to type his password.
    EXPECT_TRUE(senha()->text().isEmpty());
    EXPECT_FALSE(senha()->isReadOnly());
    ASSERT_NE(visivel(QStringLiteral("LembrarLoginCheckbox")), nullptr);
    EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("LembrarLoginCheckbox"))->isChecked());
    // Counts only the rows without a deletion mark, so a record that is kept but marked as deleted
    // counts as forgotten.
    EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE data_hora_deletado IS NULL"), 0);
}

TEST_F(OperadoresPagesTest, TheFirstOperatorIsAnAdministratorLoggedInAtOnceAndMarkedInTheList) {
    Modular::instance().navigate(QStringLiteral("/operador/"));
    auto* lista = ScreenTest::shownWhen<OperadorBuscaPage>(QStringLiteral("OperadorBuscaPage"));
    ASSERT_NE(lista, nullptr);
    // Waits for the empty list's message, which shows that loading is over and that there really
    // is no operator before the first one is added.
    ASSERT_TRUE(ScreenTest::waitFor([] { return mostra(QStringLiteral("Nenhum registro encontrado.")); }));
    clicar(QStringLiteral("FAB"));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    for (const F funcao : EnumFuncaoOperadorExtension::values()) {
        auto* tile = ScreenTest::find(QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->isEnabled(), funcao == F::admin) << "only an administrator while there is nobody";
        EXPECT_EQ(tile->cursor().shape(), funcao == F::admin ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << "no hand over a role that takes no tap";
    }
    EXPECT_EQ(visivel(QStringLiteral("Excluir")), nullptr);
    EXPECT_EQ(funcaoEscolhida(), F::admin);
    digitar(QStringLiteral("Nome-Operador"), QStringLiteral("Ana Lucia"));
    // The spaces around the login are on purpose: further down the operator is expected as "ana",
    // so the login has to be trimmed on the way to being stored.
    digitar(QStringLiteral("Login-Operador"), QStringLiteral(" ana "));
    digitar(QStringLiteral("Senha-Operador"), QStringLiteral("segredo"));
    digitar(QStringLiteral("Confirmar senha - Operador"), QStringLiteral("segredx"));
    clicar(QStringLiteral("Salvar"));
    EXPECT_EQ(erroDe(QStringLiteral("Confirmar senha - Operador")), QStringLiteral("Senha de confirmação errada"));
    // The wrong confirmation must stop the save itself and not just show an error, so the table
    // still has to be empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM operador"), 0);
    digitar(QStringLiteral("Confirmar senha - Operador"), QStringLiteral("segredo"));
    ScreenTest::saveScreenshot(QStringLiteral("usuario_novo_1366x768"));
    clicar(QStringLiteral("Salvar"));

    // The list page may be on screen before its rows are reloaded, so the wait is for the new row
    // as well as for the page.
    lista = ScreenTest::shownWhen<OperadorBuscaPage>(QStringLiteral("OperadorBuscaPage"),
                                                     [](OperadorBuscaPage* p) { return p->model().rowCount() == 1; });
    ASSERT_NE(lista, nullptr);
    // The "Logado" badge shows that saving the first operator also logged her in, with no visit to
    // the login page.
    EXPECT_EQ(linhas(lista), (QStringList{"A Ana Lucia/Administrador/Logado"}));
    ASSERT_TRUE(app->operador());
    EXPECT_EQ(app->operador()->login, QStringLiteral("ana"));
    // Looks the operator up with the trimmed login and the typed password, which is what a later
    // login needs to succeed.
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "segredo"));
    ScreenTest::saveScreenshot(QStringLiteral("usuarios_1366x768"));

    // The next one, added on the same visit of the list, may have any role and starts as a
    // cashier: an administrator is chosen, never given by default.
    clicar(QStringLiteral("FAB"));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    for (const F funcao : EnumFuncaoOperadorExtension::values())
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao))
                        ->isEnabled());
    // An operator exists by now, so the tiles are all enabled and the starting role differs from
    // the administrator given to the first one.
    EXPECT_EQ(funcaoEscolhida(), F::caixa);
    digitar(QStringLiteral("Nome-Operador"), QStringLiteral("Bruno"));
    digitar(QStringLiteral("Login-Operador"), QStringLiteral("bruno"));
    digitar(QStringLiteral("Senha-Operador"), QStringLiteral("b"));
    digitar(QStringLiteral("Confirmar senha - Operador"), QStringLiteral("b"));
    clicar(QStringLiteral("Salvar"));
    lista = ScreenTest::shownWhen<OperadorBuscaPage>(QStringLiteral("OperadorBuscaPage"),
                                                     [](OperadorBuscaPage* p) { return p->model().rowCount() == 2; });
    ASSERT_NE(lista, nullptr);
    // Bruno's badge is empty: adding a second operator must not log him in, so Ana is still the
    // current one.
    EXPECT_EQ(linhas(lista), (QStringList{"A Ana Lucia/Administrador/Logado", "B Bruno/Caixa/"}));
}

// The onboarding has no role card: the shop's first operator, made there, is its administrator
// and is logged in as one, so the settings stay within his reach.
TEST_F(OperadoresPagesTest, TheOnboardingsFirstOperatorAdministersTheShop) {
    Modular::instance().navigate(QStringLiteral("/operador/primeiros_passos"),
                                 {{QStringLiteral("pode_salvar_somente_administrador"), true}});
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    // The switch comes first because the fields stay disabled while user control is off, and
    // typing would then have no effect.
    marcar(QStringLiteral("Habilitar controle de usuários"));
    digitar(QStringLiteral("Nome-Operador"), QStringLiteral("Dona Rosa"));
    digitar(QStringLiteral("Login-Operador"), QStringLiteral("rosa"));
    digitar(QStringLiteral("Senha-Operador"), QStringLiteral("r"));
    digitar(QStringLiteral("Confirmar senha - Operador"), QStringLiteral("r"));
    // This variant has no "Salvar" icon; its continue button does the saving.
    clicar(QStringLiteral("ScaffoldFormButton"));
    ASSERT_TRUE(noInicio());
    // The role is checked in the saved row and again in the logged-in operator below, since either
    // could be right without the other.
    EXPECT_EQ(count("SELECT COUNT(*) FROM operador WHERE login = 'rosa' AND funcao = 0"), 1);
    ASSERT_TRUE(app->operador());
    EXPECT_TRUE(app->operadorAdmin());
}

TEST_F(OperadoresPagesTest, OnesOwnRecordKeepsItsRoleAndItsStoredPasswordUntilANewOneIsTyped) {
    OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    // The flag is off in the copy handed to the application, so the "Logado" badge expected for
    // Ana cannot come from it.
    ana.logado = false;
    app->setOperador(ana);
    cadastrar("Bruno", "bruno", "b", F::caixa);
    Modular::instance().navigate(QStringLiteral("/operador/"));
    auto* lista = ScreenTest::shownWhen<OperadorBuscaPage>(QStringLiteral("OperadorBuscaPage"),
                                                           [](OperadorBuscaPage* p) { return p->model().rowCount() == 2; });
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(linhas(lista), (QStringList{"A Ana/Administrador/Logado", "B Bruno/Caixa/"}));
    // The row's key ends in the login, "ana", and not in the name, "Ana".
    ScreenTest::clickRow(lista->view(), lista->indexOfKey(QStringLiteral("Operador ana")));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    // In one's own record no role can be chosen, not even the present one, so an administrator
    // cannot take the role from himself here.
    for (const F funcao : EnumFuncaoOperadorExtension::values())
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao))
                         ->isEnabled());
    auto* senhaOperador = ScreenTest::find<QLineEdit>(QStringLiteral("Senha-Operador"));
    EXPECT_EQ(senhaOperador->text(), OperadorCadastroPage::senhaGuardada());
    ScreenTest::click(senhaOperador->findChild<QToolButton*>(QStringLiteral("Btn senha")));
    EXPECT_EQ(senhaOperador->echoMode(), QLineEdit::Password) << "the stored password's stand-in stays masked";
    ScreenTest::saveScreenshot(QStringLiteral("usuario_proprio_1366x768"));
    digitar(QStringLiteral("Nome-Operador"), QStringLiteral("Ana Maria"));
    // Only the name was changed, so both password fields still hold the stars. Saving must read
    // them as "keep the password" and never store them as a new one; the lookup with "segredo"
    // below proves it.
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::shownWhen<OperadorBuscaPage>(QStringLiteral("OperadorBuscaPage")));
    EXPECT_EQ(app->operador()->nome, QStringLiteral("Ana Maria"));
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "segredo")) << "the password was kept";

    // A supervisor earns no commission.
    clicar(QStringLiteral("FAB"));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    // The commission is typed before the role is chosen, so that the "0,00" below shows a value
    // being cleared and not merely a field left untouched.
    digitar(QStringLiteral("Comissão de venda"), QStringLiteral("5"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Operador-Supervisor")));
    auto* comissao = ScreenTest::find<QLineEdit>(QStringLiteral("Comissão de venda"));
    EXPECT_EQ(comissao->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(comissao->isEnabled());
    // Leaves the form without saving, so no supervisor is registered.
    Navigator::instance().popRoute();
}

// A role's tile answers a tap anywhere on it, as wide as its card, not only on its caption;
// a role that may not be chosen takes no tap at all.
TEST_F(OperadoresPagesTest, ARoleTileAnswersATapAnywhereOnIt) {
    OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    app->setOperador(ana);
    Modular::instance().navigate(QStringLiteral("/operador/adicionar"));
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    const auto radio = [](QWidget* tile) { return tile->findChild<QRadioButton*>(); };
    // A new operator starts as a cashier, so the supervisor and the administrator are the passes
    // in which the tap has to move the choice.
    for (const F funcao : {F::caixa, F::supervisor, F::admin}) {
        QWidget* tile = ScreenTest::find(QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao));
        ASSERT_NE(tile, nullptr);
        QWidget* cartao = tile->parentWidget();
        // Two pixels of tolerance: in a card with 600 pixels of content, a tile of 598 still spans
        // it.
        EXPECT_GE(tile->width(), cartao->contentsRect().width() - 2) << "the tile spans its card";
        // Far to the right of the caption, where a plain radio took no tap.
        const QPoint ponta(tile->width() - 8, tile->height() / 2);
        // Guards the test itself: the point has to lie beyond the caption, with 40 pixels allowed
        // for what precedes it. In a tile 600 wide the point is at 592, so the caption must be
        // narrower than 552.
        ASSERT_GT(ponta.x(), radio(tile)->fontMetrics().horizontalAdvance(EnumFuncaoOperadorExtension::detalhe(funcao)) + 40);
        // The click below goes to a position in the window, so a tile scrolled out of sight has to
        // be brought into view first.
        ScreenTest::find<OperadorCadastroPage>(QStringLiteral("OperadorCadastroPage"))
            ->findChild<QScrollArea*>()->ensureWidgetVisible(tile);
        QWidget* janela = tile->window();
        // The click is sent to the native window, not to the tile, so Qt picks the widget under
        // the point as it does for a real mouse. That is what shows that the whole area of the
        // tile answers.
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, tile->mapTo(janela, ponta));
        EXPECT_TRUE(ScreenTest::waitFor([&] { return radio(tile)->isChecked(); }))
            << EnumFuncaoOperadorExtension::descricao(funcao).toStdString();
    }
    ScreenTest::saveScreenshot(QStringLiteral("usuario_funcao_tocada_1366x768"));
    Navigator::instance().popRoute();
}

// Tab goes from field to field as they are read, then through the roles, in the full form and
// in the onboarding's, which starts at its user-control switch.
TEST_F(OperadoresPagesTest, TabGoesThroughTheFieldsInReadingOrder) {
    OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    app->setOperador(ana);
    const QStringList campos{"Nome-Operador", "Login-Operador", "Senha-Operador", "Confirmar senha - Operador", "Comissão de venda"};
    QStringList completo = campos;
    for (const F funcao : EnumFuncaoOperadorExtension::values())
        completo << QStringLiteral("Operador-") + EnumFuncaoOperadorExtension::descricao(funcao);
    // Each case pairs a route with the order expected on it: the five fields and then the role
    // tiles in the full form, the switch and then the five fields in the onboarding.
    const struct {
        QString rota;
        QVariantMap argumentos;
        QStringList ordem;
    } casos[] = {{QStringLiteral("/operador/adicionar"), {}, completo},
                 {QStringLiteral("/operador/primeiros_passos"),
                  {{QStringLiteral("pode_salvar_somente_administrador"), true}},
                  QStringList{"Habilitar controle de usuários"} + campos}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.rota.toStdString());
        // Qt refuses, with a warning, an order between widgets of two windows.
        static QStringList avisos;
        static QtMessageHandler anterior = nullptr;
        avisos.clear();
        // The handler has to be a plain function pointer, so the lambda cannot capture and reaches
        // the list and the previous handler through statics. Those outlive each pass, hence the
        // clear above. Messages about other matters go on to the previous handler.
        anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
            if (texto.contains(QLatin1String("setTabOrder"))) avisos << texto;
            else if (anterior) anterior(tipo, contexto, texto);
        });
        Modular::instance().navigate(caso.rota, caso.argumentos);
        const bool aberta = paginaAtual(QStringLiteral("OperadorCadastroPage"));
        // Put back before the ASSERT below, which leaves the test when it fails and would
        // otherwise keep this handler installed for the tests that follow.
        qInstallMessageHandler(anterior);
        ASSERT_TRUE(aberta);
        EXPECT_EQ(avisos.join(QLatin1Char('\n')).toStdString(), "");
        // While the switch is off the fields are disabled, and Tab would pass over them.
        if (caso.ordem.first() == QStringLiteral("Habilitar controle de usuários")) marcar(caso.ordem.first());
        // A role tile's radio is what takes the focus.
        const auto chaveDe = [](QWidget* w) {
            // The radio is reported under the key of its parent, the tile, because the expected
            // order lists the tiles.
            return qobject_cast<QRadioButton*>(w) ? w->parentWidget()->objectName() : w->objectName();
        };
        QWidget* primeiro = ScreenTest::find(caso.ordem.first());
        ASSERT_NE(primeiro, nullptr);
        primeiro->setFocus(Qt::OtherFocusReason);
        // The focus may arrive only once the window is active, and the first Tab must start from
        // this widget.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return primeiro->hasFocus(); }));
        QStringList percorrido{chaveDe(QApplication::focusWidget())};
        // The starting widget is already in the list, so the onboarding's six stops take five
        // Tabs. The loop ends by count and not on reaching the last widget, so a wrong order ends
        // in a readable difference instead of an endless loop.
        while (percorrido.size() < caso.ordem.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            percorrido << chaveDe(QApplication::focusWidget());
        }
        EXPECT_EQ(percorrido.join(QStringLiteral(" → ")).toStdString(), caso.ordem.join(QStringLiteral(" → ")).toStdString());
    }
}

TEST_F(OperadoresPagesTest, TheOnboardingVariantGoesOnWithoutAnOperatorWhileUserControlIsOff) {
    Modular::instance().navigate(QStringLiteral("/operador/primeiros_passos"),
                                 {{QStringLiteral("pode_salvar_somente_administrador"), true}});
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    EXPECT_EQ(visivel(QStringLiteral("Operador-Administrador")), nullptr) << "no role card";
    EXPECT_EQ(visivel(QStringLiteral("Salvar")), nullptr);
    EXPECT_NE(visivel(QStringLiteral("btn pular config operador")), nullptr);
    EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Nome-Operador"))->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("usuario_primeiros_passos_1366x768"));
    // With the switch off, continuing asks for nothing and saves nothing: it goes straight to the
    // home screen although every field is empty.
    clicar(QStringLiteral("ScaffoldFormButton"));
    ASSERT_TRUE(noInicio());
    EXPECT_EQ(count("SELECT COUNT(*) FROM operador"), 0);

    Modular::instance().navigate(QStringLiteral("/operador/primeiros_passos"),
                                 {{QStringLiteral("pode_salvar_somente_administrador"), true}});
    ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
    marcar(QStringLiteral("Habilitar controle de usuários"));
    EXPECT_TRUE(ScreenTest::find<QLineEdit>(QStringLiteral("Nome-Operador"))->isEnabled());
    // The same button with the switch on validates the form, so the empty name now stops it.
    clicar(QStringLiteral("ScaffoldFormButton"));
    EXPECT_EQ(erroDe(QStringLiteral("Nome-Operador")), QStringLiteral("Campo obrigatório"));
    // Skipping after the switch was turned on asks for confirmation. The answer is registered
    // before the click, and the dialog's text is checked while it is still open.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("Pular configuração de controle de usuários?")));
        clicar(QStringLiteral("btn confirma pular config operador"));
    });
    clicar(QStringLiteral("btn pular config operador"));
    ASSERT_TRUE(noInicio());
    EXPECT_EQ(count("SELECT COUNT(*) FROM operador"), 0);
}

// The onboarding's "Habilitar controle de usuários" card stands above the "Identificação"
// card at every window size; at 768 wide the switch sat on that heading.
TEST_F(OperadoresPagesTest, TheOnboardingsUserControlSwitchNeverSitsOnTheIdentificationHeading) {
    const std::pair<const char*, QSize> tamanhos[] = {
        {"768x1366", QSize(768, 1366)}, {"1024x768", QSize(1024, 768)}, {"1366x768", QSize(1366, 768)}};
    for (const auto& [nome, tamanho] : tamanhos) {
        SCOPED_TRACE(nome);
        ScreenTest::showAt(window.get(), tamanho);
        Modular::instance().navigate(QStringLiteral("/operador/primeiros_passos"),
                                     {{QStringLiteral("pode_salvar_somente_administrador"), true}});
        ASSERT_TRUE(paginaAtual(QStringLiteral("OperadorCadastroPage")));
        // The positions are compared below, so the layout has to be final before they are read.
        ASSERT_TRUE(ScreenTest::settle());
        QWidget* chave = visivel(QStringLiteral("Habilitar controle de usuários"));
        ASSERT_NE(chave, nullptr);
        QLabel* titulo = nullptr;
        // The heading is found by its text among the window's labels. Hidden ones are left out,
        // because their position says nothing about what the user sees.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QStringLiteral("Identificação")) titulo = label;
        ASSERT_NE(titulo, nullptr);
        // The two widgets have different parents, so both areas are mapped to the window before
        // they are compared. QRect::bottom() is y + height - 1: a switch at y 100 and 30 high ends
        // at 129, so the heading has to start at 145 or lower to give the 16 required below.
        const QRect areaChave(chave->mapTo(window.get(), QPoint(0, 0)), chave->size());
        const QRect areaTitulo(titulo->mapTo(window.get(), QPoint(0, 0)), titulo->size());
        ScreenTest::saveScreenshot(QStringLiteral("usuario_primeiros_passos_") + QString::fromLatin1(nome));
        EXPECT_FALSE(areaChave.intersects(areaTitulo)) << "switch " << areaChave.y() << "+" << areaChave.height()
                                                       << ", heading " << areaTitulo.y() << "+" << areaTitulo.height();
        // Apart by at least the gap between two cards.
        EXPECT_GE(areaTitulo.top() - areaChave.bottom(), 16);
        // Closes the page so that the next size is laid out in a newly opened one.
        Navigator::instance().popRoute();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

// The page saves the new password and closes with true; the login that opened it logs the
// operator in (below). Leaving without saving logs nobody in.
TEST_F(OperadoresPagesTest, AResetPasswordIsSavedAndLeavingLogsNobodyIn) {
    OperadorDto ana = cadastrar("Ana", "ana", "velha");
    const QVariantMap argumentos{{QStringLiteral("operador"), QVariant::fromValue(ana)}};
    // Ana starts out logged in, so finding nobody after the page is left is a result of the visit
    // and not the state the test began with.
    app->setOperador(ana);
    RouteResult saida = Modular::instance().pushNamed(QStringLiteral("/operador/recuperar_senha"), argumentos);
    ASSERT_TRUE(paginaAtual(QStringLiteral("RecuperarSenhaPage")));
    EXPECT_TRUE(mostra(QStringLiteral("Escolha uma nova senha para o usuário <span style=\"font-weight:600\">Ana</span>")));
    ScreenTest::saveScreenshot(QStringLiteral("redefinir_senha_1366x768"));
    Navigator::instance().pop();
    // isGiven tells that the page has closed. Only then can its value be read, and here it must be
    // empty, since leaving without saving returns no result.
    ASSERT_TRUE(ScreenTest::waitFor([&saida] { return saida.isGiven(); }));
    EXPECT_FALSE(saida.value().has_value());
    EXPECT_FALSE(app->operador()) << "leaving without saving logs nobody in";

    RouteResult salvo = Modular::instance().pushNamed(QStringLiteral("/operador/recuperar_senha"), argumentos);
    ASSERT_TRUE(paginaAtual(QStringLiteral("RecuperarSenhaPage")));
    digitar(QStringLiteral("RecuperarSenhaSenha"), QStringLiteral("nova"));
    digitar(QStringLiteral("RecuperarSenhaConfirmacao"), QStringLiteral("nove"));
    clicar(QStringLiteral("Salvar"));
    EXPECT_EQ(erroDe(QStringLiteral("RecuperarSenhaConfirmacao")), QStringLiteral("Senha de confirmação errada"));
    // The mismatched confirmation must not have touched the record: the old password still has to
    // work.
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "velha"));
    digitar(QStringLiteral("RecuperarSenhaConfirmacao"), QStringLiteral("nova"));
    clicar(QStringLiteral("Salvar"));
    ASSERT_TRUE(ScreenTest::waitFor([&salvo] { return salvo.isGiven(); }));
    ASSERT_TRUE(salvo.value().has_value());
    // The result is checked for presence and then for true, which is how the one who opened the
    // page tells a save from a mere exit.
    EXPECT_TRUE(salvo.value()->toBool());
    EXPECT_FALSE(app->operador()) << "the login that opened the page logs him in";
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "nova"));
}

// A password recovery is a way in like the login: before the operator takes over the register
// another operator left open, it asks; declining logs nobody in (the new password stays), going
// on logs him in as the login does, the one who logged in last now being him.
TEST_F(OperadoresPagesTest, APasswordRecoveryAsksBeforeTakingOverTheRegisterAnotherOperatorLeftOpen) {
    OskelApiStandIn api;
    const OskelApiTestCompany empresa = OskelApiTestCompany::mercadoExemplo();
    api.serveTestCompany(empresa);
    DadosEmpresaDto dados;
    dados.cpfCnpj = empresa.cnpj;
    app->setDadosEmpresa(dados);
    const OperadorDto ana = cadastrar("Ana", "ana", "segredo");
    const OperadorDto bruno = cadastrar("Bruno", "bruno", "b", F::caixa);
    // Makes Ana the last operator on this device; the question about the open register names her
    // because of it.
    lembrar(ana);
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) "
                  "VALUES ('c1', '2026-03-02T08:00:00.000', ?)",
                  {BaseCentralizadaState::idDispositivo()});
    ASSERT_NE(abrirLogin(), nullptr);
    escolher(QStringLiteral("bruno"));

    // Declining comes first, since it returns to the login page with Bruno still chosen and the
    // recovery can start again from there.
    for (const bool assumir : {false, true}) {
        SCOPED_TRACE(assumir);
        // A different password in each pass: with the same one twice, the second check could be
        // met by what the first pass saved.
        const QString nova = assumir ? QStringLiteral("nova2") : QStringLiteral("nova1");
        // Registered before the button is clicked, because the recovery page opens only after the
        // code from the e-mail is confirmed.
        ScreenTest::whenShown(QStringLiteral("ConfirmarEmailDialog"), [&empresa](QWidget*) {
            ScreenTest::type(ScreenTest::find(QStringLiteral("Código")), empresa.codigoEmail);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar codigo")));
        });
        clicar(QStringLiteral("RecuperarSenhaButton"));
        ASSERT_TRUE(paginaAtual(QStringLiteral("RecuperarSenhaPage")));
        digitar(QStringLiteral("RecuperarSenhaSenha"), nova);
        digitar(QStringLiteral("RecuperarSenhaConfirmacao"), nova);
        QString pergunta;
        // The question comes from saving the new password, so its answer is set up only now, with
        // the e-mail dialog already dealt with.
        responderTomadaDoCaixa(pergunta, assumir);
        clicar(QStringLiteral("Salvar"));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(pergunta.contains(QStringLiteral("O caixa deste dispositivo foi deixado aberto por Ana. Deseja continuar com esse caixa?")))
            << pergunta.toStdString();
        EXPECT_TRUE(operadorService->getByLoginAndSenha("bruno", nova)) << "the new password is saved either way";
        if (!assumir) {
            EXPECT_FALSE(app->operador());
            EXPECT_NE(visivel(QStringLiteral("LoginPage")), nullptr);
            // Declining must leave Ana as the last operator; otherwise the second pass would have
            // no other operator's register to ask about.
            EXPECT_EQ(localAppControllerServices().appConfig->get()->idOperador, ana.base->id);
        }
    }
    ASSERT_TRUE(noInicio());
    ASSERT_TRUE(app->operador());
    EXPECT_EQ(app->operador()->login, QStringLiteral("bruno"));
    // The operator in the session has to carry the password saved in the second pass, in its
    // stored form, and neither "nova1" nor the one he was registered with.
    EXPECT_EQ(app->operador()->senha, OperadorSenha::armazenada("nova2"));
    const AppConfigDto config = *localAppControllerServices().appConfig->get();
    EXPECT_EQ(config.idOperador, bruno.base->id) << "the one who logged in last";
    EXPECT_TRUE(config.senhaOperadorLogado.isEmpty()) << "Ana's remembered password is not his";
}

}  // namespace operadores_pages_test
