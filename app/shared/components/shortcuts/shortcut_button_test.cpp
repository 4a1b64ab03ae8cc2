/*
 * Exercises a shortcut button through real key events and clicks, counting how often its action
 * runs. Each test calls place to lay out a text field, a second button and the shortcut button,
 * with the focus waiting in the field. Keys are then sent to a chosen widget, and the counter
 * tells whether the combination was accepted. The cases cover the caption, a missing action, Enter
 * on a focused button, the debounce pause, auto-repeat and the extra condition for keys.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "app/shared/utils/testdata/kiosk_de_teste.h"

namespace {

// The builder that place installs. An empty action is how the shortcut button says it is disabled,
// so it is drawn disabled and left unconnected.
QAbstractButton* plainButton(const QString& caption, std::function<void()> action) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QStringLiteral("Shortcut"));
    button->setEnabled(static_cast<bool>(action));
    if (action) QObject::connect(button, &QPushButton::clicked, button, action);
    return button;
}

}  // namespace

// A page with a text field, another button and the shortcut button under test.
class ShortcutButtonTest : public DialogScreenTest {
protected:
    // Any builder in the options is replaced by plainButton. The members point to the widgets of
    // the latest call, so a test that calls this twice works with the second set.
    ShortcutButton* place(ShortcutButton::Options options) {
        options.builder = plainButton;
        QVBoxLayout* column = emptyColumn(page(), 24);
        field = new QLineEdit;
        other = new QPushButton(QStringLiteral("Outro"));
        shortcut = new ShortcutButton(std::move(options));
        column->addWidget(field);
        column->addWidget(other);
        column->addWidget(shortcut);
        column->addStretch(1);
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(other), static_cast<QWidget*>(shortcut)})
            w->show();
        field->setFocus();
        // Focus can arrive later than the request, and the shortcut looks at the focused widget on
        // each key press, so keys sent earlier could be missed.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return field->hasFocus(); }));
        return shortcut;
    }

    // sendEvent delivers at once, so the counter can be read on the next line. The shortcut's
    // application filter acts only when the target is the widget with the focus.
    static void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool autoRepeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
    }

    QLineEdit* field = nullptr;
    QPushButton* other = nullptr;
    ShortcutButton* shortcut = nullptr;
    int runs = 0;
};

TEST_F(ShortcutButtonTest, CaptionListsTheKeysUnlessTheKioskRuns) {
    place({.text = QStringLiteral("Salvar"),
           .activators = {{Qt::Key_F8}, {Qt::Key_S, Qt::ControlModifier}},
           .onPressed = [this] { ++runs; }});
    EXPECT_EQ(shortcut->buildText(), QStringLiteral("F8 ou CTRL+S - Salvar"));
    EXPECT_EQ(shortcut->button()->text(), QStringLiteral("F8 ou CTRL+S - Salvar"));
    // buildText works out the caption on each call, so the kiosk shows in it without a rebuild.
    auto kiosk = std::make_shared<KioskDeTeste>();
    kiosk->ativo = true;
    AutoatendimentoUtils::setKiosk(kiosk);
    EXPECT_EQ(shortcut->buildText(), QStringLiteral("Salvar"));
    // The kiosk is set through a static call, so it is cleared here to keep it from reaching later
    // tests.
    AutoatendimentoUtils::setKiosk(nullptr);
    // Ctrl+S is listed and runs the action; S alone and Shift+F8 differ in their modifiers and do
    // not, which leaves the count at 1.
    key(field, Qt::Key_S, Qt::ControlModifier);
    key(field, Qt::Key_S);
    key(field, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(runs, 1) << "only the exact combination";
}

TEST_F(ShortcutButtonTest, WithoutActionTheButtonIsDisabledAndItsKeysDoNothing) {
    place({.text = QStringLiteral("Pagar"), .activators = {{Qt::Key_F9}}});
    EXPECT_FALSE(shortcut->button()->isEnabled());
    EXPECT_FALSE(shortcut->enabled());
    key(field, Qt::Key_F9);  // nothing to run, nothing to crash
}

TEST_F(ShortcutButtonTest, EnterIsLeftToAFocusedButton) {
    place({.text = QStringLiteral("Confirmar"), .activators = {{Qt::Key_Return}, {Qt::Key_Enter, Qt::NoModifier}},
           .onPressed = [this] { ++runs; }});
    // The field is no button, so Enter reaches the shortcut from there.
    key(field, Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    other->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return other->hasFocus(); }));
    key(other, Qt::Key_Return);
    // The keypad modifier is dropped before comparing, so this press does match Key_Enter; the
    // focused button is what keeps it from running.
    key(other, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, 1);
}

TEST_F(ShortcutButtonTest, DebouncedPressesWithin400msRunOnce) {
    place({.text = QStringLiteral("Finalizar"), .activators = {{Qt::Key_F10}}, .onPressed = [this] { ++runs; },
           .debounce = true});
    // The click starts the pause and rebuilds the button, so button() is asked again below instead
    // of keeping the old pointer.
    ScreenTest::click(shortcut->button());
    key(field, Qt::Key_F10);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(shortcut->button()->isEnabled()) << "drawn disabled during the pause";
    // The limit of 2000 ms leaves ample room for the 400 ms pause to end.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return shortcut->enabled(); }, 2000));
    key(field, Qt::Key_F10);
    EXPECT_EQ(runs, 2);
}

TEST_F(ShortcutButtonTest, OnlyRepeatingCombinationsFireOnAutoRepeat) {
    int up = 0;
    place({.text = QStringLiteral("Mais"), .activators = {{Qt::Key_Up, Qt::NoModifier, true}},
           .onPressed = [&up] { ++up; }});
    // One press and two repeats give 3, since this combination sets includeRepeats.
    key(field, Qt::Key_Up);
    key(field, Qt::Key_Up, Qt::NoModifier, true);
    key(field, Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_EQ(up, 3);

    // Without includeRepeats the first press counts and the repeat is refused, giving 1.
    place({.text = QStringLiteral("Menos"), .activators = {{Qt::Key_Down}}, .onPressed = [this] { ++runs; }});
    key(field, Qt::Key_Down);
    key(field, Qt::Key_Down, Qt::NoModifier, true);
    EXPECT_EQ(runs, 1);
}

TEST_F(ShortcutButtonTest, InactiveKeysLeaveTheButtonUsable) {
    bool active = false;
    // The condition is read on every key press and captures active by reference, so changing the
    // variable later is enough to turn the keys on.
    place({.text = QStringLiteral("Desconto"), .activators = {{Qt::Key_F6}}, .onPressed = [this] { ++runs; },
           .isActive = [&active]() -> std::optional<bool> { return active; }});
    key(field, Qt::Key_F6);
    EXPECT_EQ(runs, 0);
    // A click does not pass through accepts, so the condition has no say in it.
    ScreenTest::click(shortcut->button());
    EXPECT_EQ(runs, 1);
    active = true;
    // The click may have moved the focus, and the key counts only while the field has it.
    field->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return field->hasFocus(); }));
    key(field, Qt::Key_F6);
    EXPECT_EQ(runs, 2);
}
