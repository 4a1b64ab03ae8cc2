#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pdv_menu_caixa_test {

class PdvMenuCaixaTest : public PdvTelaTest {
protected:
    void TearDown() override {
        app->setOperador(std::nullopt);
        PdvTelaTest::TearDown();
    }

    // The menu's entries as shown, each with whether it can be picked; `escolher` is clicked.
    QStringList abrirMenu(const QString& escolher = {}) {
        QStringList entradas;
        whenMenuOpens([&entradas, escolher](QWidget*, QList<PopupMenuEntry*> lista) {
            PopupMenuEntry* alvo = nullptr;
            for (PopupMenuEntry* e : lista) {
                const QLabel* texto = e->findChild<QLabel*>();
                const QString nome = texto ? texto->text() : QString();
                entradas << nome + (e->isEnabled() ? "" : " (desabilitada)");
                if (nome == escolher) alvo = e;
            }
            ScreenTest::saveScreenshot(QStringLiteral("pdv_menu_caixa"));
            if (alvo)
                ScreenTest::click(alvo);
            else
                ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")));
        ScreenTest::waitFor([&entradas] { return !entradas.isEmpty(); });
        return entradas;
    }
};

TEST_F(PdvMenuCaixaTest, TheWithdrawalOpensOverTheCashInTheOpenRegister) {
    abrirCaixaNoBanco();
    db()->execute("INSERT INTO suprimento (id_suprimento, data_hora_criado, valor, id_dispositivo) "
                  "VALUES ('s1', '2026-01-02T08:00:00.000', 80, 'd1')");
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    EXPECT_EQ(abrirMenu(QStringLiteral("Sangria")),
              (QStringList{"Sangria", "Suprimento", "Buscar sangrias/suprimentos", "Totais em caixa"}));
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->findChild<QLabel*>(QStringLiteral("Valor Disponivel"))->text(), QStringLiteral("R$\u00a080,00"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")); }));

    // The menu again, as the counter uses it all day: the deposit still reaches the receipts.
    abrirMenu(QStringLiteral("Suprimento"));
    QWidget* deposito = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(deposito, nullptr);
    for (const char* tecla : {"1", "0", "0", "0"}) ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(tecla)));
    ScreenTest::whenShown(QStringLiteral("ObservationDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            return fechar && fechar->isEnabled();
        }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(db()->rawQuery("SELECT valor FROM suprimento WHERE id_suprimento <> 's1'").size(), 1);
}

TEST_F(PdvMenuCaixaTest, AClosedRegisterIsRefusedBeforeTheDialogAndAnAttendantGetsNoMenu) {
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    abrirMenu(QStringLiteral("Suprimento"));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr) << "the register is closed";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));

    app->setOperador(operadorLogado("Ana", EnumFuncaoOperador::atendente));
    bool abriu = false;
    whenMenuOpens([&abriu](QWidget*, QList<PopupMenuEntry*>) { abriu = true; });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")));
    ScreenTest::settle(300);
    EXPECT_FALSE(abriu) << "the cash operations are not an attendant's";
}

}  // namespace pdv_menu_caixa_test
