/*
 * Checks the authorisation rules and the log rows they leave, using real services over the test
 * database. The fixture registers an administrator and a cashier, and pedir plays a person typing
 * a login and password and pressing the button. Rows are counted with SQL, so the tests see what
 * was stored and not just what the controller remembers.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"

namespace solicitar_permissao_admin_dialog_controller_test {

using F = EnumFuncaoOperador;
using T = EnumTipoAutenticacao;

class AutorizacaoTest : public OperadoresDatabaseTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as registering operators needs the environment it prepares.
        OperadoresDatabaseTest::SetUp();
        admin = cadastrar("Ana", "ana", "a");
        caixa = cadastrar("Caio", "caio", "c", F::caixa);
    }

    // Built on first use, after SetUp has run, and then kept. Repeated calls within a test
    // therefore share one controller and its current log entry, as attempts in one dialog do.
    SolicitarPermissaoAdminDialogController& controller() {
        if (!controller_) controller_ = std::make_unique<SolicitarPermissaoAdminDialogController>(operadorService, logService, *app);
        return *controller_;
    }

    // Follows the order of the dialog: both fields are handed over before permitir, which uses the
    // stored values.
    OperadorDto pedir(const QString& login, const QString& senha, T tipo, const QString& texto = "Permitido.") {
        controller().setLogin(login);
        controller().setSenha(senha);
        return controller().permitir(texto, tipo);
    }

    std::shared_ptr<LogAutenticacaoService> logService =
        std::make_shared<LogAutenticacaoService>(std::make_shared<LogAutenticacaoRepositoryLocal>());
    std::unique_ptr<SolicitarPermissaoAdminDialogController> controller_;
    OperadorDto admin, caixa;
};

TEST_F(AutorizacaoTest, EveryKindIsAuthorisedByItsOwnRoles) {
    using C = SolicitarPermissaoAdminDialogController;
    const QList<F> administrativas{F::admin, F::supervisor, F::gerente};
    for (int valor = 0; valor < 24; ++valor) {
        const T tipo = EnumTipoAutenticacaoExtension::getByValue(valor);
        // Starts from the three administrative roles and adds the exceptions: leaving the kiosk
        // ends with five, opening the till or the settings there with four, and the remaining
        // kinds keep three. Testing with contains makes the order of the roles irrelevant.
        QList<F> esperadas = administrativas;
        if (tipo == T::sairAutoatendimento) esperadas << F::caixa << F::atendente;
        if (tipo == T::abrirCaixaNoAutoatendimento || tipo == T::abrirConfigNoAutoatendimento) esperadas << F::caixa;
        for (const F funcao : EnumFuncaoOperadorExtension::values()) {
            EXPECT_EQ(C::funcoesAutorizadas(tipo).contains(funcao), esperadas.contains(funcao))
                << EnumTipoAutenticacaoExtension::toString(tipo).toStdString() << " / "
                << EnumFuncaoOperadorExtension::toString(funcao).toStdString();
        }
        // Only the administrative roles' kinds tell the operator that an administrator must come.
        EXPECT_EQ(EnumFuncaoOperadorExtension::permitirApenasAdministradores(C::funcoesAutorizadas(tipo)),
                  esperadas.size() == 3);
    }
}

TEST_F(AutorizacaoTest, OneLogRowPerOpeningFirstRefusedThenGrantedByTheAuthoriser) {
    app->setOperador(caixa);
    controller().load(T::descontoVenda);
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao WHERE autorizada = 0 AND detalhes = "
                    "'Permissão não concedida.' AND id_operador_autorizador IS NULL AND tipo_autenticacao = 1 "
                    "AND id_operador_logado = ?",
                    {caixa.base->id}),
              1);
    EXPECT_EQ(falha([&] { pedir("ana", "errada", T::descontoVenda); }), "Operador inexistente.");
    // The login is case-sensitive: "ANA" with the right password is refused as unknown.
    EXPECT_EQ(falha([&] { pedir("ANA", "a", T::descontoVenda); }), "Operador inexistente.");
    // Correct credentials but the wrong role; the separate message shows that the operator was
    // found first.
    EXPECT_EQ(falha([&] { pedir("caio", "c", T::descontoVenda); }),
              "Esse operador não tem permissão para realizar essa operação.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao WHERE autorizada = 1"), 0) << "failures change nothing";
    EXPECT_EQ(pedir("ana", "a", T::descontoVenda, "Desconto máximo excedido.").nome, "Ana");
    // Three failed attempts and one success still leave one row, because the granted request
    // overwrites the refused one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao WHERE autorizada = 1 AND detalhes = "
                    "'Desconto máximo excedido.' AND id_operador_autorizador = ? AND id_operador_logado = ?",
                    {admin.base->id, caixa.base->id}),
              1);

    // The next opening is a row of its own; a cashier may authorise leaving the kiosk, and may
    // be the one who asked.
    controller().load(T::sairAutoatendimento);
    EXPECT_EQ(pedir("caio", "c", T::sairAutoatendimento).nome, "Caio");
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao"), 2);
}

TEST_F(AutorizacaoTest, InTheKioskWithNobodyLoggedInTheRowIsWrittenWhenGrantedNamingTheAuthoriser) {
    // Without a logged-in operator load prepares an entry but stores nothing.
    app->setOperador(std::nullopt);
    controller().load(T::sairAutoatendimento);
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao"), 0) << "nobody to name as requester yet";
    pedir("caio", "c", T::sairAutoatendimento, "Permissão concedida para sair do Autoatendimento.");
    // Caio fills both columns: he authorised, and the empty requester falls back to the
    // authoriser.
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao WHERE autorizada = 1 AND id_operador_logado = ? "
                    "AND id_operador_autorizador = ?",
                    {caixa.base->id, caixa.base->id}),
              1);
}

}  // namespace solicitar_permissao_admin_dialog_controller_test
