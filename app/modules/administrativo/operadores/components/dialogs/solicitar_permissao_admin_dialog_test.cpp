/*
 * Drives the permission dialog as a person at the till would and checks both what it returns and
 * the rows it leaves in log_autenticacao. A cashier is logged in for each test, and a request
 * built by pedido opens the dialog. Since awaiting show() gives its result only once the dialog is
 * done, the steps to take inside it are registered beforehand with whenShown. The table is read
 * again afterwards, because one opening must leave exactly one row, whether it is granted or
 * refused.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"

namespace solicitar_permissao_admin_dialog_test {

using F = EnumFuncaoOperador;

class SolicitarPermissaoAdminDialogScreenTest : public OperadoresScreenTest {
protected:
    // The base SetUp runs first, because cadastrar and app come from it. Carla, the cashier, is
    // the one kept and logged in, so each request is made by somebody whose role is not enough for
    // a sale discount.
    void SetUp() override {
        OperadoresScreenTest::SetUp();
        cadastrar("Ana", "ana", "a");
        caixa = cadastrar("Carla", "carla", "c", F::caixa);
        cadastrar("Sueli", "sueli", "s", F::supervisor);
        app->setOperador(caixa);
    }
    // With no titulo the dialog falls back to its own title, which the first test reads as "Sem
    // permissão"; the second test passes one and sees it instead.
    static SolicitacaoPermissaoAdmin pedido(EnumTipoAutenticacao tipo, const QString& titulo = QString()) {
        return {.context = Navigator::instance().mainWindow(),
                .mensagem = QStringLiteral("Desconto máximo excedido."),
                .textoPermissao = QStringLiteral("Permissão concedida para o desconto."),
                .tipo = tipo,
                .titulo = titulo};
    }
    // Types a login and password in the open dialog and presses PERMITIR; gives the error shown,
    // empty when the dialog closed.
    static QString permitir(const QString& login, const QString& senha) {
        digitar(QStringLiteral("SolicitarPermissaoAdminDialogLoginField"), login);
        // Return is pressed rather than the password field focused directly, so that the move from
        // one field to the next is tested on each attempt.
        ScreenTest::press(ScreenTest::find(QStringLiteral("SolicitarPermissaoAdminDialogLoginField")), Qt::Key_Return);
        QWidget* campoSenha = ScreenTest::find(QStringLiteral("SolicitarPermissaoAdminDialogSenhaField"));
        EXPECT_EQ(campoSenha->window()->focusWidget(), campoSenha) << "Enter in the login moves to the password";
        digitar(QStringLiteral("SolicitarPermissaoAdminDialogSenhaField"), senha);
        QString erro;
        // Registered before the button is clicked, because the error dialog appears as a result of
        // that click. The message is read before OK closes the dialog that holds it.
        ScreenTest::ifShown(QStringLiteral("dialog error"), [&erro](QWidget* dialog) {
            erro = mensagemDoErro(dialog);
            clicar(QStringLiteral("BtnOkErrorDialog"));
        }, 3000);
        clicar(QStringLiteral("SolicitarPermissaoAdminDialogTextButtonPermitir"));
        // An attempt ends in one of two ways: an error was captured, or the permission dialog is
        // gone. Waiting for either lets the same helper serve refused and accepted attempts.
        EXPECT_TRUE(ScreenTest::waitFor([&erro] {
            return !erro.isEmpty() || ScreenTest::find(QStringLiteral("SolicitarPermissaoAdminDialog")) == nullptr;
        }));
        return erro;
    }
    OperadorDto caixa;
};

// Five attempts in one opening: an empty login, a cashier, a login with the wrong capital, a wrong
// password and the right pair. The four refusals keep the dialog open and add no row, so the table
// ends with a single granted one.
TEST_F(SolicitarPermissaoAdminDialogScreenTest, OnlyARoleOfTheKindAuthorisesAndTheOneRowBecomesGranted) {
    QStringList erros;
    ScreenTest::whenShown(QStringLiteral("SolicitarPermissaoAdminDialog"), [&erros](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("Sem permissão")));
        EXPECT_TRUE(mostra(QStringLiteral("Um administrador deverá dar permissão.")));
        ScreenTest::saveScreenshot(QStringLiteral("solicitar_permissao_1366x768"));
        clicar(QStringLiteral("SolicitarPermissaoAdminDialogTextButtonPermitir"));
        // The empty login is reported on the field itself and not in an error dialog, hence erroDe
        // here and permitir for the attempts that follow.
        erros << erroDe(QStringLiteral("SolicitarPermissaoAdminDialogLoginField"));
        erros << permitir(QStringLiteral("carla"), QStringLiteral("c"));
        // "Sueli" is refused where "sueli" is accepted below, so the login is compared with its
        // capitals. An unknown login and a wrong password give the same message.
        erros << permitir(QStringLiteral("Sueli"), QStringLiteral("s"));
        erros << permitir(QStringLiteral("sueli"), QStringLiteral("errada"));
        erros << permitir(QStringLiteral("sueli"), QStringLiteral("s"));
    });
    const std::optional<OperadorDto> autorizador =
        ScreenTest::await(SolicitarPermissaoAdminDialog::show(pedido(EnumTipoAutenticacao::descontoVenda)));
    EXPECT_EQ(erros, (QStringList{"Campo obrigatório", "Esse operador não tem permissão para realizar essa operação.",
                                  "Operador inexistente.", "Operador inexistente.", ""}));
    ASSERT_TRUE(autorizador);
    EXPECT_EQ(autorizador->login, QStringLiteral("sueli"));
    const QList<SqlRow> rows = db()->rawQuery("SELECT * FROM log_autenticacao");
    ASSERT_EQ(rows.size(), 1) << "one row per opening";
    EXPECT_EQ(rows[0]["autorizada"].toInt(), 1);
    EXPECT_EQ(rows[0]["detalhes"].toString(), QStringLiteral("Permissão concedida para o desconto."));
    // The row keeps both people apart: Carla, who was logged in and asked, and Sueli, who
    // authorised.
    EXPECT_EQ(rows[0]["id_operador_logado"].toString(), caixa.base->id);
    EXPECT_EQ(rows[0]["id_operador_autorizador"].toString(), autorizador->base->id);
}

// Two openings with different outcomes: the first is left with Escape, the second is granted to
// the cashier by her own login. Each adds its own row, which gives the final count of 2.
TEST_F(SolicitarPermissaoAdminDialogScreenTest, ACancelledRequestStaysRefusedAndTheKioskKindsAcceptACashier) {
    ScreenTest::whenShown(QStringLiteral("SolicitarPermissaoAdminDialog"), [this](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("Autenticação necessária")));
        // The row has to exist before Escape is sent; this shows that it is written on opening, as
        // a refusal, and not when the dialog closes.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return count("SELECT COUNT(*) FROM log_autenticacao") == 1; }))
            << "the row is written while it shows";
        QTest::keyClick(Navigator::instance().topDialog(), Qt::Key_Escape);
    });
    EXPECT_FALSE(ScreenTest::await(SolicitarPermissaoAdminDialog::show(
        pedido(EnumTipoAutenticacao::cancelamentoOperacaoSangria, QStringLiteral("Autenticação necessária")))));
    // The cancelled row is matched by its content: not authorised, the refusal text in place of
    // the request's textoPermissao, and no authoriser.
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao WHERE autorizada = 0 AND detalhes = 'Permissão não concedida.' "
                    "AND id_operador_autorizador IS NULL"),
              1);

    ScreenTest::whenShown(QStringLiteral("SolicitarPermissaoAdminDialog"), [](QWidget*) {
        // The sentence asking for an administrator is left out for this kind, since a cashier can
        // authorise it too.
        EXPECT_FALSE(mostra(QStringLiteral("Um administrador deverá dar permissão.")));
        EXPECT_EQ(permitir(QStringLiteral("carla"), QStringLiteral("c")), QString());
    });
    const std::optional<OperadorDto> autorizador =
        ScreenTest::await(SolicitarPermissaoAdminDialog::show(pedido(EnumTipoAutenticacao::abrirCaixaNoAutoatendimento)));
    ASSERT_TRUE(autorizador);
    EXPECT_EQ(autorizador->login, QStringLiteral("carla")) << "his own request, his role is in the kind's list";
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao"), 2);
}

}  // namespace solicitar_permissao_admin_dialog_test
