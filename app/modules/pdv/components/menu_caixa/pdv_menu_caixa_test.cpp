/*
 * Drives the cash entries of the side menu through the real counter screen, from the tap on the
 * menu button to the dialog or error that follows. abrirMenu() does the shared work: it reopens
 * the menu, lists the cash entries and presses the requested one. The first test follows a
 * withdrawal and then a deposit with the register open; the second checks the refusal with it
 * closed and the menu of an attendant.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pdv_menu_caixa_test {

class PdvMenuCaixaTest : public PdvTelaTest {
protected:
    // The operator is cleared before the base class tears down, while app can still be used.
    void TearDown() override {
        app->setOperador(std::nullopt);
        PdvTelaTest::TearDown();
    }

    // The cash group of the side menu as shown, each entry with whether it can be pressed;
    // `escolher` is pressed, else the menu is closed.
    QStringList abrirMenu(const QString& escolher = {}) {
        // The menu stays open after an entry's dialog: it is closed first.
        if (QWidget* aberto = ScreenTest::find(QStringLiteral("MenuLateralWidget"))) {
            ScreenTest::click(aberto->findChild<QWidget*>(QStringLiteral("Btn fechar")));
            ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("MenuLateralWidget")); });
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")));
        QWidget* menu = ScreenTest::shownWhen(QStringLiteral("MenuLateralWidget"));
        QStringList entradas;
        if (!menu) return entradas;
        QWidget* grupo = menu->findChild<QWidget*>(QStringLiteral("Grupo Outras operações"));
        QWidget* alvo = nullptr;
        // An attendant's menu has no such group, so the list stays empty and the menu is closed
        // again below.
        if (grupo)
            for (QWidget* linha : grupo->findChildren<QWidget*>()) {
                // The search goes through all descendants, and only widgets with a "label"
                // property count as entries. The suffix for disabled ones makes a plain comparison
                // of names also check that each can be pressed.
                const QVariant label = linha->property("label");
                if (!label.isValid()) continue;
                entradas << label.toString() + (linha->isEnabled() ? "" : " (desabilitada)");
                if (label.toString() == escolher) alvo = linha;
            }
        ScreenTest::saveScreenshot(QStringLiteral("pdv_menu_caixa"));
        // A name that matches no entry ends like an empty one, with the menu closed.
        ScreenTest::click(alvo ? alvo : ScreenTest::find(QStringLiteral("Btn fechar")));
        return entradas;
    }
};

TEST_F(PdvMenuCaixaTest, TheWithdrawalOpensOverTheCashInTheOpenRegister) {
    abrirCaixaNoBanco();
    // This deposit accounts for the R$ 80,00 the dialog must offer. Its id 's1' lets the last
    // query leave it out and count only the deposit made on screen.
    db()->execute("INSERT INTO suprimento (id_suprimento, data_hora_criado, valor, id_dispositivo) "
                  "VALUES ('s1', '2026-01-02T08:00:00.000', 80, 'd1')");
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    EXPECT_EQ(abrirMenu(QStringLiteral("Sangria")),
              (QStringList{"Sangria", "Suprimento", "Buscar sangrias/suprimentos", "Totais em caixa"}));
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(dialogo, nullptr);
    // The expected text has a non-breaking space after the currency sign; an ordinary space would
    // not match.
    EXPECT_EQ(dialogo->findChild<QLabel*>(QStringLiteral("Valor Disponivel"))->text(), QStringLiteral("R$\u00a080,00"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")); }));

    // The menu again, as the counter uses it all day: the deposit still reaches the receipts.
    abrirMenu(QStringLiteral("Suprimento"));
    QWidget* deposito = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(deposito, nullptr);
    for (const char* tecla : {"1", "0", "0", "0"}) ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(tecla)));
    // Both handlers are registered before the confirm button is pressed, since the observation and
    // the progress dialogs come up as a result of that press.
    ScreenTest::whenShown(QStringLiteral("ObservationDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {
        // The progress dialog can be closed only once its button is enabled, so the handler waits
        // for that instead of clicking at once.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            return fechar && fechar->isEnabled();
        }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    // The side menu is still open behind: the stored deposit is awaited instead of a quiet screen.
    EXPECT_TRUE(ScreenTest::waitFor(
        [this] { return db()->rawQuery("SELECT valor FROM suprimento WHERE id_suprimento <> 's1'").size() == 1; }));
}

TEST_F(PdvMenuCaixaTest, AClosedRegisterIsRefusedBeforeTheDialogAndAnAttendantGetsNoMenu) {
    // No register was opened in the database, which is what makes the deposit fail here.
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    abrirMenu(QStringLiteral("Suprimento"));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr) << "the register is closed";
    // Looked up once the error is on screen, when the operation has already been stopped.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")), nullptr);
    // The error is dismissed first so that it does not lie over the menu button for the next
    // opening.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));

    app->setOperador(operadorLogado("Ana", EnumFuncaoOperador::atendente));
    EXPECT_TRUE(abrirMenu().isEmpty()) << "the cash operations are not an attendant's";
}

}  // namespace pdv_menu_caixa_test
