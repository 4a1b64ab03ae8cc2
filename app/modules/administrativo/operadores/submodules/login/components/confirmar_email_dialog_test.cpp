/*
 * Checks the masking of addresses and drives the code dialog through typing, confirming, resending
 * and closing. The dialog tests register their steps with whenShown before awaiting show, collect
 * what they see in local variables and compare it after the dialog has closed.
 */
#include "app/modules/administrativo/operadores/submodules/login/components/confirmar_email_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "testing/flow_testing.h"

namespace {

TEST(ConfirmarEmailDialogMask, KeepsTwoCharactersAndOneStarForEachBeyondFour) {
    // The entry without '@' has 9 characters, so 9 - 4 = 5 stars follow its first two; the entries
    // of four or fewer get no star.
    const std::pair<QString, QString> cases[] = {
        {"contato@bompreco.com.br", "co***@bompreco.com.br"},
        {"loja@x.com", "lo@x.com"},
        {"ab@x.com", "ab@x.com"},
        {"a@x.com", "a@x.com"},
        {"semarroba", "se*****"},
        {"", ""},
    };
    for (const auto& [email, mascarado] : cases)
        EXPECT_EQ(ConfirmarEmailDialog::emailMascarado(email), mascarado) << email.toStdString();
}

class ConfirmarEmailDialogTest : public DialogScreenTest {
protected:
    // The name is the key the dialog gives its field, so the two must change together.
    static QLineEdit* campo() { return ScreenTest::find<QLineEdit>(QStringLiteral("Código")); }
    static QString erro() {
        // Takes the first visible form field, so it needs the dialog on screen; first() may not be
        // called on an empty list.
        return qobject_cast<TextFormFieldWidget*>(ScreenTest::visibleWidgets("TextFormFieldWidget").first())->shownError();
    }
    static void digitar(const QString& texto) {
        // Cleared first, so each call replaces the earlier text and an empty argument leaves the
        // field empty.
        campo()->clear();
        ScreenTest::type(campo(), texto);
    }
};

TEST_F(ConfirmarEmailDialogTest, OnlyTheLastCodeSentConfirms) {
    int reenvios = 0;
    QStringList erros;
    QString digitos;
    // Registered before show is awaited, since the steps have to run while the await below is
    // still waiting.
    ScreenTest::whenShown(QStringLiteral("ConfirmarEmailDialog"), [&](QWidget*) {
        // The mask drops the letter and has no room for the fifth digit, leaving 1234, which
        // differs from the expected 4821.
        digitar("12a345");
        digitos = campo()->text();
        ScreenTest::press(campo(), Qt::Key_Return);
        erros << erro();
        ScreenTest::saveScreenshot(QStringLiteral("confirmar_email_codigo_invalido"));
        digitar("");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar codigo")));
        erros << erro();
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reenviar email")));
        // The new code is sent under the loading dialog; the old one is refused once the
        // notice of the sending shows.
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            // The counter alone would be too early: it rises inside the sending, before its result
            // has replaced the expected code.
            return reenvios == 1 && ScreenTest::find(QStringLiteral("LoadingDialog")) == nullptr &&
                   ScreenTest::find(QStringLiteral("Toast")) != nullptr;
        }));
        ScreenTest::saveScreenshot(QStringLiteral("confirmar_email_reenviado"));
        // The code that show was called with, now refused because the resend answered 7730.
        digitar("4821");
        ScreenTest::press(campo(), Qt::Key_Return);
        erros << erro();
        digitar("7730");
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar codigo")));
    });
    EXPECT_TRUE(ScreenTest::await(ConfirmarEmailDialog::show(page(), QStringLiteral("4821"), QStringLiteral("contato@bompreco.com.br"),
                                           [&reenvios] {
                                               ++reenvios;
                                               return QStringLiteral("7730");
                                           })));
    EXPECT_EQ(digitos, QStringLiteral("1234"));  // digits only, at most four
    // In order: the wrong code, the empty field, then the first code after the resend.
    EXPECT_EQ(erros, (QStringList{"Código inválido.", "Campo obrigatório", "Código inválido."}));
    EXPECT_EQ(reenvios, 1);
}

TEST_F(ConfirmarEmailDialogTest, ItsThreeActionsStandInOneRowAndClosingWithoutTheCodeAnswersFalse) {
    QList<int> alturasDosBotoes;
    ScreenTest::whenShown(QStringLiteral("ConfirmarEmailDialog"), [&](QWidget* dialog) {
        ScreenTest::saveScreenshot(QStringLiteral("confirmar_email"));
        // Its three actions fit side by side, so they stand in one row.
        for (QWidget* botao : dialog->findChildren<DialogTextButton*>())
            alturasDosBotoes << botao->mapTo(dialog, QPoint()).y();
        // Escape closes the dialog without a validated code, which must come back as false.
        QTest::keyClick(Navigator::instance().topDialog(), Qt::Key_Escape);
    });
    EXPECT_FALSE(ScreenTest::await(ConfirmarEmailDialog::show(page(), QStringLiteral("4821"), QStringLiteral("loja@x.com"),
                                            [] { return QStringLiteral("1111"); })));
    // An assertion that stops the test, because first() below needs a list that is not empty.
    ASSERT_EQ(alturasDosBotoes.size(), 3);
    // One row means that all three buttons share the vertical position of the first.
    EXPECT_EQ(alturasDosBotoes.count(alturasDosBotoes.first()), 3);
}

}  // namespace
