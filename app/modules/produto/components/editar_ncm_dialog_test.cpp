/*
 * Exercises the NCM dialog's rule directly and then the dialog itself, through clicks and key
 * presses. Each on-screen case registers its steps with whenShown before awaiting show, since the
 * await ends only once those steps have closed the dialog. What the steps observe goes into locals
 * captured by reference, which are compared after the answer has arrived.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/modules/produto/components/editar_ncm_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace editar_ncm_dialog_test {

using EditarNcmDialogTest = DialogScreenTest;

TEST_F(EditarNcmDialogTest, ChecksTheCodeAndAnswersWhatWasConfirmed) {
    EXPECT_EQ(EditarNcmDialog::validar(QStringLiteral("1234567")), QStringLiteral("NCM deve conter 8 dígitos."));
    EXPECT_EQ(EditarNcmDialog::validar(QString()), QStringLiteral("Campo obrigatório"));
    EXPECT_TRUE(EditarNcmDialog::validar(QStringLiteral("12345678")).isNull());

    // Filled only if a label with exactly this text is found, so a missing title shows up as an
    // empty string in the later comparison.
    QString titulo;
    ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [&](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Digite o código do NCM")) titulo = label->text();
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código NCM"));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->text(), QStringLiteral("12345678")) << "opens on the current code";
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    EXPECT_EQ(ScreenTest::await(EditarNcmDialog::show(page(), QStringLiteral("12345678"))), QStringLiteral("12345678"));
    EXPECT_EQ(titulo, QStringLiteral("Digite o código do NCM"));

    // An optional without a value is the expected answer to cancelling, distinct from an empty
    // code.
    ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    EXPECT_EQ(ScreenTest::await(EditarNcmDialog::show(page(), std::nullopt)), std::nullopt) << "left without confirming";
}

// Keys reach the field through the keypad: "00" that would pass eight digits is ignored,
// "0" completes the code, a ninth digit is ignored and backspace on nothing leaves nothing.
TEST_F(EditarNcmDialogTest, TheKeypadKeepsTheCodeToEightDigits) {
    QStringList vistos;
    ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [&](QWidget*) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Código NCM"));
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado numérico"));
        ASSERT_NE(teclado, nullptr);
        // Records the field's text after each key, so a position in vistos matches a step of the
        // sequence below.
        auto tecla = [&](Qt::Key k) {
            QTest::keyClick(teclado, k);
            vistos << campo->text();
        };
        // Entry 0: backspace on the empty field.
        tecla(Qt::Key_Backspace);
        // Entries 1 to 7: the text grows one digit at a time up to "1006302".
        for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_6, Qt::Key_3, Qt::Key_0, Qt::Key_2}) tecla(k);
        // Entry 8: 7 digits plus 2 would be 9, so the text stays "1006302". This step clicks the
        // button instead of sending a key, so its text is recorded by hand.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("00")));
        vistos << campo->text();
        // Entry 9: the single digit fits and completes "10063021"; the 9 after it, entry 10, finds
        // the field full.
        tecla(Qt::Key_1);
        tecla(Qt::Key_9);
        ScreenTest::saveScreenshot(QStringLiteral("editar_ncm_teclado"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    EXPECT_EQ(ScreenTest::await(EditarNcmDialog::show(page(), std::nullopt)), QStringLiteral("10063021"));
    // One backspace, seven digits, one "00" and two more digits make 11 entries; checking the
    // count first keeps the fixed positions below in range.
    ASSERT_EQ(vistos.size(), 11);
    EXPECT_EQ(vistos.first(), QString());
    EXPECT_EQ(vistos.at(8), QStringLiteral("1006302")) << "00 would make nine digits";
    EXPECT_EQ(vistos.at(10), QStringLiteral("10063021")) << "a ninth digit is ignored";
}

// A keyboard user types the code and presses Enter, whether the keypad or the field holds
// the keys: a short code stays on screen with its message, a whole one is the answer.
TEST_F(EditarNcmDialogTest, EnterConfirmsFromTheKeypadAndFromTheField) {
    for (const char* foco : {"Teclado numérico", "Código NCM"}) {
        bool recusado = false;
        ScreenTest::whenShown(QStringLiteral("EditarNcmDialog"), [&](QWidget* dialog) {
            QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado numérico"));
            QWidget* alvo = ScreenTest::find(QString::fromUtf8(foco));
            ASSERT_NE(alvo, nullptr);
            // Moves the focus explicitly so that the run for the field does not depend on where
            // the dialog puts it on opening.
            alvo->setFocus();
            // The digits go to the keypad in both runs; only the widget receiving Return changes.
            for (Qt::Key k : {Qt::Key_1, Qt::Key_9, Qt::Key_0, Qt::Key_5}) QTest::keyClick(teclado, k);
            QTest::keyClick(alvo, Qt::Key_Return);
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                recusado = recusado || label->text() == QStringLiteral("NCM deve conter 8 dígitos.");
            // The refused confirmation left "1905" in the field, so these four digits complete it
            // to "19059090" instead of starting a new code.
            for (Qt::Key k : {Qt::Key_9, Qt::Key_0, Qt::Key_9, Qt::Key_0}) QTest::keyClick(teclado, k);
            QTest::keyClick(alvo, Qt::Key_Return);
        });
        EXPECT_EQ(ScreenTest::await(EditarNcmDialog::show(page(), std::nullopt)), QStringLiteral("19059090")) << foco;
        EXPECT_TRUE(recusado) << foco << ": four digits are refused with the rule's message";
    }
}

}  // namespace editar_ncm_dialog_test
