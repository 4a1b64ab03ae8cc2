/*
 * Exercises the quantity dialog in two ways: as a plain object through its public methods, and as
 * a shown route through key and mouse events. In the shown cases a callback is registered with
 * whenShown first, then await runs the dialog until it answers; the callback does the pressing and
 * the lines after await check the outcome. Time past the debounce pause comes from a manual clock,
 * and the second confirmation of large quantities can be replaced for the life of one object.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/shared/components/dialogs/informar_quantidade_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace {

// The sales counter's confirmation of a large quantity, answering what the test says.
struct FakeConfirmation {
    // While empty, the confirmation counts as dropped. A case can set it between two attempts to
    // change the outcome.
    std::optional<double> answer;
    // The quantities put to the confirmation, in order, so a case can check both the values and
    // how often it was asked.
    QList<double> asked;
    FakeConfirmation() {
        // The installed function keeps a pointer to this object, so the object has to outlive
        // every confirmation asked through it.
        InformarQuantidadeDialog::setConfirmarQuantidade(
            [this](QWidget*, int, double quantidade) -> QCoro::Task<std::optional<double>> {
                asked << quantidade;
                co_return answer;
            });
    }
    // The confirmation is shared by the whole process; handing over an empty function restores the
    // plain one, so later cases are not answered by this object.
    ~FakeConfirmation() { InformarQuantidadeDialog::setConfirmarQuantidade({}); }
};

// Calls the dialog directly, without events, focus or debounce. "<" becomes the missing text that
// setQuantidade takes as erase.
void typeKeys(InformarQuantidadeDialog& dialog, const QStringList& keys) {
    for (const QString& key : keys) {
        dialog.setQuantidade(key == QStringLiteral("<") ? std::nullopt : std::optional<QString>(key));
    }
}

// The confirmation keys are shortcuts of the dialog's window: they count only once it is the
// active window, which a busy machine takes a while to make it.
bool dialogoAtivo() {
    return ScreenTest::waitFor([] {
        QWidget* dialog = Navigator::instance().topDialog();
        return dialog && dialog->isActiveWindow();
    });
}

}  // namespace

// The pause after a debounced press runs on a manual clock: the cases move time past it.
class QuantidadeDialogTest : public DialogScreenTest {
protected:
    ManualClock clock;
};

// Each dialog opens at 5, a quantity none of the cases expects, so the values read afterwards must
// come from the keys.
TEST_F(QuantidadeDialogTest, DigitsEnterFromTheRightAndEraseLeavesAZero) {
    struct Case {
        int decimals;
        QStringList keys;  // "<" erases
        double quantity;
        QString digits;
        QString shown;
    };
    // The decimals only move the comma: "1" and "00" give 1,00 with two decimals and 100 with
    // none. Twelve nines are the largest entry accepted, and an erase with nothing typed turns the
    // opening 5 into 0.
    const Case cases[] = {
        {0, {"1", "2"}, 12, "12", "12"},
        {2, {"1", "2", "5", "0"}, 12.5, "1250", "12,50"},
        {3, {"1", "5", "0", "0"}, 1.5, "1500", "1,500"},
        {3, {"1", "2", "5", "0"}, 1.25, "1250", "1,250"},
        {2, {"1", "00"}, 1, "100", "1,00"},
        {0, {"1", "00"}, 100, "100", "100"},
        {0, {"1", "2", "5", "<"}, 12, "12", "12"},
        {0, {"7", "<"}, 0, "0", "0"},
        {2, {"<"}, 0, "0", "0,00"},
        {0, {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}, 999999999999.0, "999999999999",
         "999.999.999.999"},
    };
    for (const Case& c : cases) {
        InformarQuantidadeDialog dialog(page(), c.decimals, 5, 1, {});
        typeKeys(dialog, c.keys);
        EXPECT_DOUBLE_EQ(dialog.quantidade(), c.quantity) << c.keys.join(' ').toStdString();
        EXPECT_EQ(dialog.digitos(), c.digits) << c.keys.join(' ').toStdString();
        // The tooltip is read instead of the label text because the label may be shortened to fit
        // its width.
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Quantidade"))->toolTip(), c.shown);
    }
}

TEST_F(QuantidadeDialogTest, MinusAndConfirmFollowTheMinimum) {
    struct Case {
        double minimum;
        double quantity;
        bool minusEnabled;
        bool confirmEnabled;
    };
    // At the minimum itself the quantity can be confirmed but not lowered; one unit under it, 0
    // against 1, both buttons are disabled.
    const Case cases[] = {{1, 1, false, true}, {1, 0, false, false}, {1, 2, true, true},
                          {0, 0, false, true}, {0, 0.5, true, true}};
    for (const Case& c : cases) {
        InformarQuantidadeDialog dialog(page(), 1, c.quantity, c.minimum, {});
        EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("Btn remove"))->isEnabled(), c.minusEnabled)
            << c.minimum << " " << c.quantity;
        EXPECT_EQ(dialog.findChild<QAbstractButton*>(QStringLiteral("Btn Confirmar"))->isEnabled(), c.confirmEnabled)
            << c.minimum << " " << c.quantity;
    }
}

TEST_F(QuantidadeDialogTest, StepsChangeTheQuantityOnlyAndTheNextKeyWins) {
    QList<double> changes;
    InformarQuantidadeOptions options;
    options.onChanged = [&changes](double q) { changes << q; };
    InformarQuantidadeDialog dialog(page(), 0, 1, 0, options);
    // The 3 replaces the opening 1. Two pluses then raise the quantity to 5 while the digits
    // remain "3", so the 4 typed next makes 34 and not 54.
    typeKeys(dialog, {"3"});
    dialog.updateQuantidade(true);
    dialog.updateQuantidade(true);
    EXPECT_DOUBLE_EQ(dialog.quantidade(), 5);
    typeKeys(dialog, {"4"});
    EXPECT_DOUBLE_EQ(dialog.quantidade(), 34);
    // The opening value is not reported, nor a key that leaves the quantity as it was.
    typeKeys(dialog, {"<", "<", "<"});
    // The first erase turns 34 into 3 and the second leaves 0. The third finds 0 and keeps it, so
    // six changes are reported for seven actions that follow the opening.
    EXPECT_EQ(changes, (QList<double>{3, 4, 5, 34, 3, 0}));

    // One unit less than 0,5 would be negative, so the step is dropped and the quantity stays.
    InformarQuantidadeDialog half(page(), 1, 0.5, 0, {});
    half.updateQuantidade(false);
    EXPECT_DOUBLE_EQ(half.quantidade(), 0.5);
}

TEST_F(QuantidadeDialogTest, PhysicalKeysTypeAndEnterConfirms) {
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [](QWidget* keypad) {
        ASSERT_TRUE(dialogoAtivo());
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_0}) QTest::keyClick(keypad, key);
        QTest::keyClick(keypad, Qt::Key_Escape);  // never closes it
        QTest::keyClick(keypad, Qt::Key_Return);
    });
    // Two decimals turn 1 2 5 0 into 12,50. Had Escape closed the dialog, the result would be
    // empty instead.
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 2, 1, 1)), std::optional<double>(12.5));
}

TEST_F(QuantidadeDialogTest, OnScreenKeysTypeAndTheKeypadKeepsTheFocus) {
    std::optional<double> atMinimum;
    bool focused = false;
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [&, this](QWidget* keypad) {
        auto* dialog = qobject_cast<InformarQuantidadeDialog*>(Navigator::instance().topDialog());
        ASSERT_TRUE(dialogoAtivo());
        // Minus is inert at the minimum, from its key too.
        QTest::keyClick(keypad, Qt::Key_Minus);
        // Kept in a variable and compared after the dialog has closed. It is read before any digit
        // is typed, so it still has to be the opening 1.
        atMinimum = dialog->quantidade();
        for (const char* key : {"1", "00", "5"}) {
            ScreenTest::click(keypad->findChild<QWidget*>(QStringLiteral("btn teclado ") + QLatin1String(key)));
        }
        for (QAbstractButton* button : keypad->findChildren<QAbstractButton*>()) {
            if (button->accessibleName() == QStringLiteral("Apagar")) ScreenTest::click(button);
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn add")));
        // Taken right after the click on plus, since updateQuantidade is what returns the focus to
        // the keypad.
        focused = keypad->hasFocus();
        // The plus button is drawn again once its pause has passed.
        clock.advance(InformarQuantidadeDialog::kDebounceMs);
        EXPECT_TRUE(ScreenTest::waitFor([] {
            // Looked up again on each try, because a pointer taken before the button is redrawn
            // could refer to the old one.
            auto* add = ScreenTest::find<QToolButton>(QStringLiteral("Btn add"));
            return add && add->isEnabled();
        }));
        ScreenTest::saveScreenshot(QStringLiteral("informar_quantidade_1366x768"));
        QTest::keyClick(keypad, Qt::Key_Return);
    });
    // 1, 00, 5 and erase leave 100: 1,00; plus makes it 2.
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 2, 1, 1)), std::optional<double>(2));
    EXPECT_EQ(atMinimum, std::optional<double>(1));
    EXPECT_TRUE(focused);
}

// A focused button takes Enter before the dialog's confirm shortcut does. The 7 is typed first so
// that a wrong confirmation would return 7 and be told apart from the expected empty result.
TEST_F(QuantidadeDialogTest, EnterOnAFocusedCancelButtonCancels) {
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [](QWidget* keypad) {
        ASSERT_TRUE(dialogoAtivo());
        QTest::keyClick(keypad, Qt::Key_7);
        QAbstractButton* cancel = ScreenTest::findButton(QStringLiteral("CANCELAR"));
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
    });
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 0, 1, 1)), std::nullopt);
}

TEST_F(QuantidadeDialogTest, PlusKeysStepAndRepeatedPressesWithin400MsCountOnce) {
    QList<double> steps;
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [&](QWidget* keypad) {
        auto* dialog = qobject_cast<InformarQuantidadeDialog*>(Navigator::instance().topDialog());
        const auto pause = [this] { clock.advance(InformarQuantidadeDialog::kDebounceMs); };
        // Shortcuts reach the window that has the keyboard.
        ASSERT_TRUE(dialogoAtivo());
        // From the opening 2 the first plus gives 3; a second one that counted would show 4 in the
        // first recorded step.
        QTest::keyClick(keypad, Qt::Key_Plus);
        QTest::keyClick(keypad, Qt::Key_Plus);  // inside the pause: ignored
        steps << dialog->quantidade();
        pause();
        // Plus on the number pad arrives with its own modifier and has to step like the one on the
        // main keyboard.
        QTest::keyClick(keypad, Qt::Key_Plus, Qt::KeypadModifier);
        steps << dialog->quantidade();
        pause();
        QTest::keyClick(keypad, Qt::Key_Minus);
        steps << dialog->quantidade();
        // Enter is pressed straight after minus, with no time passed, so the pause of one shortcut
        // must not hold back another.
        QTest::keyClick(keypad, Qt::Key_Return);
    });
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 0, 2, 1)), std::optional<double>(3));
    EXPECT_EQ(steps, (QList<double>{3, 4, 3}));
}

TEST_F(QuantidadeDialogTest, AThirteenthDigitIsRefusedWithTheMaximumMessage) {
    InformarQuantidadeDialog dialog(page(), 2, 0, 0, {});
    // Splits the text into twelve single-digit keys, which fill the entry exactly to its limit.
    typeKeys(dialog, QString(12, QLatin1Char('9')).split(QString(), Qt::SkipEmptyParts));
    QString message;
    // Registered before the key that causes the error, so the callback is in place to read the
    // message and close it.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    dialog.setQuantidade(QStringLiteral("9"));
    // The callback has to have run before its message is compared.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(message, QStringLiteral("O valor máximo é 999.999.999.999"));
    EXPECT_EQ(dialog.digitos(), QString(12, QLatin1Char('9')));
    EXPECT_DOUBLE_EQ(dialog.quantidade(), 9999999999.99);
}

TEST_F(QuantidadeDialogTest, LargeQuantitiesAreConfirmedASecondTime) {
    FakeConfirmation confirmation;
    bool stillOpen = false;
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [&](QWidget* keypad) {
        ASSERT_TRUE(dialogoAtivo());
        for (Qt::Key key : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0}) QTest::keyClick(keypad, key);
        QTest::keyClick(keypad, Qt::Key_Return);  // dropped: stays open
        stillOpen = Navigator::instance().topDialog() != nullptr;
        // The first attempt ran with no answer and was dropped. From here the confirmation gives
        // 1200, so the next attempt closes the dialog with that value instead of the typed 1000.
        confirmation.answer = 1200;
        clock.advance(InformarQuantidadeDialog::kDebounceMs);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 0, 1, 1)), std::optional<double>(1200));
    EXPECT_TRUE(stillOpen);
    // Both attempts passed on the typed 1000, so the dropped one left the quantity as it was.
    EXPECT_EQ(confirmation.asked, (QList<double>{1000, 1000}));
}

TEST_F(QuantidadeDialogTest, ARefusalOfTheCallerIsShownAndTheDialogStays) {
    InformarQuantidadeOptions options;
    // Refuses 1 and accepts 15, which lets the same dialog fail once and then succeed.
    options.onValidate = [](double q) {
        if (q < 2) throw AppException(QStringLiteral("Quantidade muito baixa."));
    };
    // Given in lower case and looked up below as "ALTERAR", so the case also covers the
    // upper-casing of the caption.
    options.confirmText = QStringLiteral("alterar");
    QString message;
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [&](QWidget* keypad) {
        ASSERT_TRUE(dialogoAtivo());
        // Nested in the first callback so that it is registered before the press that brings up
        // the error.
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
            message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        QTest::keyClick(keypad, Qt::Key_1);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ALTERAR")));
        // The refusal is shown over the dialog, which is still open under it.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !message.isEmpty() && !Navigator::instance().topDialog()->inherits("ErrorDialog"); }));
        // The refused 1 is still among the digits, so a 5 makes 15 rather than starting over.
        QTest::keyClick(keypad, Qt::Key_5);
        clock.advance(InformarQuantidadeDialog::kDebounceMs);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ALTERAR")));
    });
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 0, 1, 1, options)), std::optional<double>(15));
    EXPECT_EQ(message, QStringLiteral("Quantidade muito baixa."));
}

// No FakeConfirmation is created here, so the plain confirmation is the one that opens. It has to
// survive an Enter and an empty field before it accepts a value.
TEST_F(QuantidadeDialogTest, PlainLargeQuantityConfirmationNeedsAValueAndIgnoresEnter) {
    bool openAfterEnter = false;
    bool openWhenEmpty = false;
    QString prefilled;
    ScreenTest::whenShown(QStringLiteral("NumericKeyboard"), [&](QWidget* keypad) {
        ASSERT_TRUE(dialogoAtivo());
        ScreenTest::whenShown(QStringLiteral("TextForm Qtd Item"), [&](QWidget* field) {
            auto* edit = qobject_cast<QLineEdit*>(field);
            prefilled = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
            // Finding the field again shows that the confirmation is still open after Enter, which
            // only beeps there.
            openAfterEnter = ScreenTest::find(QStringLiteral("TextForm Qtd Item")) != nullptr;
            edit->clear();
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
            openWhenEmpty = ScreenTest::find(QStringLiteral("TextForm Qtd Item")) != nullptr;
            // The comma is read as the decimal sign, so the dialog finally returns 1200.5 in place
            // of the typed 1000.
            ScreenTest::type(edit, QStringLiteral("1200,5"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        });
        // With one decimal these five digits read 1.000,0, just enough to pass 999 and bring up
        // the second confirmation.
        for (Qt::Key key : {Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_0}) QTest::keyClick(keypad, key);
        QTest::keyClick(keypad, Qt::Key_Return);
    });
    EXPECT_EQ(ScreenTest::await(InformarQuantidadeDialog::show(page(), 1, 1, 1)), std::optional<double>(1200.5));
    EXPECT_EQ(prefilled, QStringLiteral("1.000,0"));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openWhenEmpty);
}
