/*
 * Runs the registration and password controllers against a real test database, without their
 * pages, by calling the same steps in the same order: open, load, fill in, save, afterSave. The
 * checks look at three places that must agree: the operator table, the application's logged-in
 * operator and the remembered login in the configuration. The second fixture adds the login table,
 * which holds passwords of its own.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/controllers/operador_cadastro_controller.h"
#include "app/modules/administrativo/operadores/controllers/recuperar_senha_controller.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"

namespace operador_controllers_test {

using F = EnumFuncaoOperador;

class OperadorControllersTest : public OperadoresDatabaseTest {
protected:
    void SetUp() override {
        OperadoresDatabaseTest::SetUp();
        lista = std::make_shared<OperadorBuscaController>(operadorService, *app);
    }

    // The registration page opened on `operador` (a new one when none).
    OperadorCadastroController& cadastro(const std::optional<OperadorDto>& operador = std::nullopt,
                                         bool primeirosPassos = false) {
        // Each call replaces the previous form, so a reference returned by an earlier call must
        // not be used again.
        form = std::make_unique<OperadorCadastroController>(operadorService, lista, appConfig, *app);
        // The administrator-only flag comes from the list as it stands now: true for the first
        // registration of a test, false once an operator has been saved.
        form->abrir(operador, lista->fetch().isEmpty(), primeirosPassos);
        form->load();
        return *form;
    }

    // Fills the form as the page's fields hand their values over.
    static void preencher(OperadorCadastroController& c, const QString& nome, const QString& login,
                          const QString& senha = {}) {
        c.setNome(nome);
        c.setLogin(login);
        // A null senha means that the password field was not touched and the stored one is to be
        // kept.
        if (!senha.isNull()) c.setSenha(senha);
        // Without this mark save would return before writing anything.
        c.setFormChanged(true);
    }

    // Both steps are needed: save stores the record and the configuration, and only afterSave
    // changes the application's operator.
    void salvar(OperadorCadastroController& c) {
        c.save();
        c.afterSave();
    }

    std::shared_ptr<IAppConfigService> appConfig = localAppControllerServices().appConfig;
    // Made once the fixture's application controller exists.
    std::shared_ptr<OperadorBuscaController> lista;
    std::shared_ptr<LoginService> loginService = std::make_shared<LoginService>();
    std::unique_ptr<OperadorCadastroController> form;
};

// Nobody is logged in or remembered, so saving logs the new operator in. The spaces around the
// login are trimmed on the way, and the configuration ends up with the same id and stored password
// as the record.
TEST_F(OperadorControllersTest, TheFirstOperatorIsAnAdministratorWhoIsLoggedInAtOnce) {
    OperadorCadastroController& c = cadastro();
    EXPECT_TRUE(c.podeSalvarSomenteAdministrador());
    EXPECT_TRUE(c.funcaoHabilitada(F::admin));
    EXPECT_FALSE(c.funcaoHabilitada(F::caixa));
    c.escolherFuncao(F::caixa);
    EXPECT_EQ(c.funcao(), F::admin) << "a disabled tile is ignored";
    preencher(c, "Ana", "  ana ", "segredo");
    salvar(c);
    ASSERT_TRUE(app->operador());
    EXPECT_EQ(app->operador()->login, "ana");
    EXPECT_TRUE(app->operador()->logado);
    EXPECT_EQ(app->operador()->senha, OperadorSenha::armazenada("segredo"));
    const AppConfigDto config = *appConfig->get();
    EXPECT_EQ(config.idOperador, app->operador()->base->id);
    EXPECT_EQ(config.senhaOperadorLogado, OperadorSenha::armazenada("segredo"));
}

// Ana is logged in and remembered, so saving Sueli changes neither. The commission goes 5, then 0
// on choosing supervisor, then 7, and is stored as 0 because save clears it once more.
TEST_F(OperadorControllersTest, AnAdministratorEditingAnotherStaysHimselfAndASupervisorEarnsNothing) {
    OperadorCadastroController& primeiro = cadastro();
    preencher(primeiro, "Ana", "ana", "a");
    salvar(primeiro);
    const QString ana = app->operador()->base->id;

    OperadorCadastroController& c = cadastro();
    EXPECT_TRUE(c.funcaoHabilitada(F::supervisor));
    preencher(c, "Sueli", "sueli", "s");
    c.setComissaoPercentual(5);
    c.escolherFuncao(F::supervisor);
    EXPECT_DOUBLE_EQ(c.operador().comissaoPercentual, 0);
    c.setComissaoPercentual(7);  // the field was changed before saving
    salvar(c);
    EXPECT_DOUBLE_EQ(operadorService->getByLogin("sueli")->comissaoPercentual, 0);
    EXPECT_EQ(app->operador()->base->id, ana);
    EXPECT_EQ(appConfig->get()->idOperador, ana);

    // His own record: the role stays, the rest changes and he is logged in with it.
    OperadorCadastroController& proprio = cadastro(*operadorService->getById(ana));
    EXPECT_TRUE(proprio.editandoUsuarioLogado());
    // Even her present role cannot be chosen, because on one's own record the tiles are disabled
    // altogether.
    EXPECT_FALSE(proprio.funcaoHabilitada(F::admin));
    EXPECT_EQ(falha([&] { proprio.setFuncao(F::gerente); }),
              "Não é permitido alterar a função do usuário que está logado.");
    preencher(proprio, "Ana Maria", "ana");  // password left as it was
    salvar(proprio);
    EXPECT_EQ(app->operador()->nome, "Ana Maria");
    // The old password still opens the account, although the record was rewritten and she was
    // logged in again with it.
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "a"));
}

// The manager is refused before the service is reached, so the name in the database stays "Gil".
TEST_F(OperadorControllersTest, OnlyAnAdministratorSavesOrDeletesOperatorsAndAnUnchangedFormWritesNothing) {
    cadastrar("Ana", "ana", "a");
    OperadorDto gerente = cadastrar("Gil", "gil", "g", F::gerente);
    app->setOperador(gerente);
    OperadorCadastroController& c = cadastro(gerente);
    preencher(c, "Gil Souza", "gil");
    EXPECT_EQ(falha([&] { c.save(); }), "Usuário gerente não tem permissão para salvar ou editar outro usuário.");
    EXPECT_EQ(falha([&] { c.deleteRecord(); }), "Usuário gerente não tem permissão para excluir outro usuário.");
    EXPECT_EQ(operadorService->getById(gerente.base->id)->nome, "Gil");

    // With nobody logged in the permission check would pass, which leaves the untouched form as
    // the only reason why nothing is written.
    app->setOperador(std::nullopt);
    OperadorCadastroController& intocado = cadastro(gerente);
    // The time of the last change is compared, since a needless write of equal values would not
    // show in the other fields.
    const QString alterado = BaseDtoTime::toIso(operadorService->getById(gerente.base->id)->base->dataHoraUltimaAlteracao);
    intocado.save();
    EXPECT_EQ(BaseDtoTime::toIso(operadorService->getById(gerente.base->id)->base->dataHoraUltimaAlteracao), alterado);
}

// Ana is both the remembered login and the only operator, so no administrator remains: the login
// is forgotten and afterDelete closes the form instead of going to the login page.
TEST_F(OperadorControllersTest, DeletingOneselfForgetsTheRememberedLoginAndLogsOut) {
    OperadorCadastroController& primeiro = cadastro();
    preencher(primeiro, "Ana", "ana", "a");
    salvar(primeiro);
    // The last operator of all: the device goes back to working without login.
    OperadorCadastroController& c = cadastro(*app->operador());
    c.deleteRecord();
    c.afterDelete();
    EXPECT_FALSE(app->operador());
    const AppConfigDto config = *appConfig->get();
    EXPECT_TRUE(config.idOperador.isEmpty());
    EXPECT_TRUE(config.senhaOperadorLogado.isEmpty());
    EXPECT_TRUE(operadorService->getAll().isEmpty());
    // With no operators left, the application's login check passes although nobody is logged in.
    EXPECT_TRUE(app->verificaOperadorLogado());
}

class RecuperarSenhaTest : public OperadorControllersTest {
protected:
    // Replaces the controller of the previous call, so its reference is no longer valid after this
    // one.
    RecuperarSenhaController& redefinir(const OperadorDto& operador, const QString& nova) {
        recuperar = std::make_unique<RecuperarSenhaController>(operadorService, loginService, appConfig, *app);
        recuperar->setOperador(operador);
        recuperar->setNovaSenha(nova);
        return *recuperar;
    }
    // Puts the operator's present password in the login table and, with daAplicacao, in the
    // configuration as well. The configuration is read first and only two fields are changed, so
    // its other settings survive.
    void lembrar(const OperadorDto& o, bool daAplicacao) {
        loginService->saveOrUpdate(LoginDto::novo(o));
        if (!daAplicacao) return;
        AppConfigDto config = *appConfig->get();
        config.idOperador = o.base->id;
        config.senhaOperadorLogado = o.senha;
        appConfig->saveOrUpdate(config);
    }
    std::unique_ptr<RecuperarSenhaController> recuperar;
};

// The three operators differ in where their password is held: Ana only in her record, Bia also in
// the login table, Caio in both that table and the configuration.
TEST_F(RecuperarSenhaTest, TheNewPasswordReachesEveryPlaceThatHoldsTheOperatorsPassword) {
    const OperadorDto ana = cadastrar("Ana", "ana", "velha");
    const OperadorDto bia = cadastrar("Bia", "bia", "velha-b");
    const OperadorDto caio = cadastrar("Caio", "caio", "velha-c");
    lembrar(bia, false);
    lembrar(caio, true);
    const QString nova = OperadorSenha::armazenada("nova");
    struct Caso {
        OperadorDto operador;
        int lembradosNovos;
        bool daAplicacao;
    };
    // The login counts add up over the rounds, as all three take the same new password: 0 after
    // Ana, 1 after Bia, 2 after Caio, whose round finds Bia's row already changed.
    const Caso casos[] = {{ana, 0, false}, {bia, 1, false}, {caio, 2, true}};
    for (const Caso& c : casos) {
        // Cleared in each round, so that finding nobody logged in at its end is down to this
        // controller.
        app->setOperador(std::nullopt);
        RecuperarSenhaController& r = redefinir(c.operador, "nova");
        r.save();
        r.afterSave();
        EXPECT_TRUE(r.trocouSenha());
        EXPECT_TRUE(operadorService->getByLoginAndSenha(c.operador.login, "nova"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM login WHERE senha = ?", {nova}), c.lembradosNovos);
        EXPECT_EQ(appConfig->get()->senhaOperadorLogado == nova, c.daAplicacao);
        EXPECT_FALSE(app->operador()) << "the login that opened the page logs him in, asking first";
    }
    // The central base was not switched on here, so three password changes queue nothing; the next
    // test switches it on and finds one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao"), 0);
}

// Leaving through sair drops the typed password and logs Ana out, so the old one still works. The
// save that follows queues one update, and an empty password is refused with a message.
TEST_F(RecuperarSenhaTest, LeavingWithoutSavingLogsNobodyInAndTheCentralBaseQueuesTheChange) {
    const OperadorDto ana = cadastrar("Ana", "ana", "velha");
    app->setOperador(ana);
    redefinir(ana, "nova").sair();
    EXPECT_FALSE(app->operador());
    EXPECT_TRUE(operadorService->getByLoginAndSenha("ana", "velha"));

    app->baseCentralizada().setAtivada(true);
    RecuperarSenhaController& r = redefinir(ana, "nova");
    r.save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM sincronizacao WHERE nome_entidade = 'operador' AND operacao = 'update'"), 1);
    EXPECT_EQ(falha([&] { redefinir(ana, "").save(); }), "Informe a senha do usuário");
}

}  // namespace operador_controllers_test
