/*
 * Drives the keypad and its letter picker through real widgets on a test page. The fixture's
 * place() builds a card with a keypad whose handler records each key and keeps a text line, and
 * hold() simulates a long press on a manual clock. The tests click, hold or send key events and
 * then compare the recorded keys, the open picker, the geometry or the focus.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/teclado/keyboard_letter_picker_overlay.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// What the keyboard handed over: a key, or "<" for backspace.
QString describe(const std::optional<QString>& key) { return key ? *key : QStringLiteral("<"); }

}  // namespace

// A card 350 wide holding one keyboard on the counter's page.
class NumericKeyboardTest : public DialogScreenTest {
protected:
    // Points the fixture's keyboard and typed fields at the new widgets, so the helpers act on the
    // keypad placed last. Recorded keys are kept; a test that places several keypads clears them
    // itself.
    NumericKeyboardWidget* place(NumericKeyboardOptions options, QSize size = ScreenTest::kLandscape) {
        QVBoxLayout* outer = emptyColumn(page());
        auto* card = new QWidget;
        card->setObjectName(QStringLiteral("KeyboardCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#KeyboardCard { background: white; border-radius: 16px; }"));
        card->setFixedWidth(350);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(16, 24, 16, 16);
        auto* caption = new QLabel(QStringLiteral("CNPJ"), card);
        caption->setStyleSheet(QStringLiteral("font-size: 12px; color: #757b83;"));
        column->addWidget(caption, 0, Qt::AlignHCenter);
        typed = new QLabel(card);
        typed->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 700;"));
        column->addWidget(typed, 0, Qt::AlignHCenter);
        column->addSpacing(15);
        keyboard = new NumericKeyboardWidget(
            [this](const std::optional<QString>& key) {
                // Recorded before the possible throw, so a refused key shows up in the list but
                // not in the text line.
                keys << describe(key);
                if (failNext) {
                    // Reset before throwing, so just one key fails.
                    failNext = false;
                    throw std::runtime_error("refused");
                }
                if (key) {
                    typed->setText(typed->text() + *key);
                } else {
                    // Backspace on an empty line removes nothing.
                    typed->setText(typed->text().chopped(typed->text().isEmpty() ? 0 : 1));
                }
            },
            std::move(options), card);
        column->addWidget(keyboard);
        outer->addWidget(card, 0, Qt::AlignCenter);
        card->show();
        if (window().size() != size) ScreenTest::showAt(&window(), size);
        // Waits for the focus that the keypad takes when it is shown; the physical keys depend on
        // it in real use.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return keyboard->hasFocus(); }));
        return keyboard;
    }

    // Null when the keypad has no such key; the empty slot left for "00" has no object name.
    QWidget* keyOf(const QString& label) const {
        return keyboard->findChild<QWidget*>(QStringLiteral("btn teclado ") + label);
    }
    QAbstractButton* backspace() const {
        // Backspace has no object name or label, so its accessible name identifies it.
        for (auto* button : keyboard->findChildren<QAbstractButton*>()) {
            if (button->accessibleName() == QStringLiteral("Apagar")) return button;
        }
        return nullptr;
    }
    // The hold is timed on a clock of the test's own, so a loaded machine cannot shorten it.
    void hold(QWidget* key) const {
        // Created before the press, because the press is what starts the long-press timer.
        ManualClock clock;
        QTest::mousePress(key, Qt::LeftButton);
        // Moves 600 ms ahead, past the 500 ms limit, while the button is still down.
        clock.advance(NumericKeyboardWidget::kLongPressMs + 100);
        QTest::mouseRelease(key, Qt::LeftButton);
        // A picker replaced by this one goes as the event loop would take it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An empty list means that no picker is open.
    static QStringList pickerLetters() {
        QStringList letters;
        if (KeyboardLetterPickerOverlay* picker = KeyboardLetterPickerOverlay::current()) {
            for (auto* button : picker->findChildren<QAbstractButton*>()) letters << button->text();
        }
        return letters;
    }
    void physical(QEvent::Type type, Qt::Key key, const QString& text, bool autoRepeat = false) const {
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        // Sent straight to the keypad, so the result does not depend on which widget or window has
        // the focus.
        QApplication::sendEvent(keyboard, &event);
    }

    NumericKeyboardWidget* keyboard = nullptr;
    QLabel* typed = nullptr;
    QStringList keys;
    // Makes the handler throw on the next key.
    bool failNext = false;
};

TEST_F(NumericKeyboardTest, KeysStandInRowsWithTheDoubleZeroOnlyWhenAsked) {
    place({.keySize = 25});
    EXPECT_EQ(keyOf(QStringLiteral("00")), nullptr);
    for (const char* label : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
        ASSERT_NE(keyOf(QString::fromLatin1(label)), nullptr) << label;
    }
    // Centres are compared in the keypad's coordinates, because the keys sit in different row
    // widgets.
    const auto centre = [this](QWidget* w) { return w->mapTo(keyboard, w->rect().center()); };
    // "0" keeps the middle slot, under "8"; backspace sits under "9".
    EXPECT_EQ(centre(keyOf("0")).x(), centre(keyOf("8")).x());
    EXPECT_EQ(centre(backspace()).x(), centre(keyOf("9")).x());
    EXPECT_GT(centre(keyOf("0")).y(), centre(keyOf("8")).y());
    EXPECT_EQ(centre(keyOf("1")).y(), centre(keyOf("3")).y());
    // Half the key size free at both ends of a row.
    EXPECT_EQ(keyOf("1")->mapTo(keyboard, QPoint(0, 0)).x(), 13);
    ScreenTest::saveScreenshot(QStringLiteral("teclado_numerico_1366x768"));

    place({.keySize = 25, .showDoubleZero = true});
    ASSERT_NE(keyOf("00"), nullptr);
    EXPECT_EQ(centre(keyOf("00")).x(), centre(keyOf("7")).x());
}

TEST_F(NumericKeyboardTest, TapsAndPhysicalKeysReachTheHandler) {
    place({.keySize = 20, .showDoubleZero = true, .letters = true});
    for (const char* label : {"1", "7", "00", "0"}) ScreenTest::click(keyOf(QString::fromLatin1(label)));
    ScreenTest::click(backspace());
    // "00" arrives as one key, not as two zeros.
    EXPECT_EQ(keys, (QStringList{"1", "7", "00", "0", "<"}));

    keys.clear();
    physical(QEvent::KeyPress, Qt::Key_4, "4");
    physical(QEvent::KeyPress, Qt::Key_9, "9");
    physical(QEvent::KeyPress, Qt::Key_Backspace, "\b");
    physical(QEvent::KeyPress, Qt::Key_Q, "q");
    physical(QEvent::KeyPress, Qt::Key_Z, "Z");
    // Nothing for a point, a comma, a key let go or held down, or a letter outside A to Z.
    physical(QEvent::KeyPress, Qt::Key_Period, ".");
    physical(QEvent::KeyPress, Qt::Key_Comma, ",");
    physical(QEvent::KeyRelease, Qt::Key_5, "5");
    physical(QEvent::KeyPress, Qt::Key_5, "5", true);
    physical(QEvent::KeyPress, Qt::Key_Ccedilla, QStringLiteral("ç"));
    // The lower-case "q" arrives as "Q"; the point, the comma, the release, the repeat and "ç"
    // leave no trace.
    EXPECT_EQ(keys, (QStringList{"4", "9", "<", "Q", "Z"}));
}

TEST_F(NumericKeyboardTest, LettersFollowTheFlagAndThePredicate) {
    // Stays false throughout, so the second case refuses both the typed letter and the hold.
    bool allowed = false;
    struct Case {
        const char* name;
        NumericKeyboardOptions options;
        QStringList expected;
    };
    const Case cases[] = {
        // Without letters a held key is a plain tap.
        {"no letters", {.letters = false}, {"7"}},
        {"letters refused now", {.letters = true, .lettersEnabled = [&allowed] { return allowed; }}, {}},
        {"letters", {.letters = true}, {"Q"}},
    };
    // Each case types "q" and then holds "7". Without letters only the digit of the hold arrives;
    // with letters refused nothing does; with letters allowed "Q" comes from the physical key, and
    // the hold opens the picker and adds nothing.
    for (const Case& c : cases) {
        place(c.options);
        keys.clear();
        physical(QEvent::KeyPress, Qt::Key_Q, "q");
        hold(keyOf("7"));
        EXPECT_EQ(keys, c.expected) << c.name;
        // The picker is expected only in the last case, where letters are on and were not refused.
        EXPECT_EQ(KeyboardLetterPickerOverlay::current() != nullptr, c.options.letters && !c.expected.isEmpty())
            << c.name;
        // Closed here so that the next case starts without a picker.
        KeyboardLetterPickerOverlay::dismiss();
    }
}

TEST_F(NumericKeyboardTest, ALongPressOpensThePickerAboveTheKey) {
    place({.keySize = 25, .letters = true});
    // A plain tap types the digit even on a lettered key.
    ScreenTest::click(keyOf("7"));
    EXPECT_EQ(keys, QStringList{"7"});

    hold(keyOf("7"));
    EXPECT_EQ(pickerLetters(), (QStringList{"P", "Q", "R", "S"}));
    EXPECT_EQ(keys, QStringList{"7"});  // the hold typed nothing
    QWidget* card = KeyboardLetterPickerOverlay::current()->findChild<QWidget*>(QStringLiteral("KeyboardLetterPickerCard"));
    const QPoint keyTop = keyOf("7")->mapTo(&window(), QPoint(keyOf("7")->width() / 2, 0));
    const QRect cardBox(card->mapTo(&window(), QPoint(0, 0)), card->size());
    // QRect::bottom() is the last row inside the card, so one is added to get its lower edge. That
    // edge lies 8 above the key.
    EXPECT_EQ(cardBox.bottom() + 1, keyTop.y() - 8);
    // Halving the two widths in whole pixels can move the centres apart by one.
    EXPECT_LE(std::abs(cardBox.center().x() - keyTop.x()), 1);
    ScreenTest::saveScreenshot(QStringLiteral("teclado_letras_1366x768"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("btn letra R")));
    EXPECT_EQ(keys, (QStringList{"7", "R"}));
    EXPECT_EQ(typed->text(), QStringLiteral("7R"));
    EXPECT_TRUE(ScreenTest::waitFor([] { return KeyboardLetterPickerOverlay::current() == nullptr; }));
    // The focus is only required while the window is active, since the platform may not activate a
    // test window.
    EXPECT_TRUE(keyboard->hasFocus() || !keyboard->isActiveWindow());

    // A tap outside closes it without sending anything.
    hold(keyOf("9"));
    EXPECT_EQ(pickerLetters(), (QStringList{"W", "X", "Y", "Z"}));
    // The point (5, 5) is in the corner of the overlay, away from the card above "9".
    QTest::mouseClick(KeyboardLetterPickerOverlay::current(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(KeyboardLetterPickerOverlay::current(), nullptr);
    EXPECT_EQ(keys, (QStringList{"7", "R"}));

    // Keys without letters open nothing.
    hold(keyOf("1"));
    hold(keyOf("0"));
    EXPECT_EQ(KeyboardLetterPickerOverlay::current(), nullptr);
}

TEST_F(NumericKeyboardTest, OnePickerAtATimeAndNoneOutlivesItsKeyboard) {
    place({.letters = true}, ScreenTest::kPortrait);
    hold(keyOf("2"));
    // Held while the picker of "2" is still open, so this one has to replace it.
    hold(keyOf("8"));
    EXPECT_EQ(pickerLetters(), (QStringList{"T", "U", "V"}));
    // Counts the objects themselves, not just the visible one; hold() has already carried out the
    // deferred deletion of the first.
    EXPECT_EQ(window().findChildren<KeyboardLetterPickerOverlay*>().size(), 1);
    ScreenTest::saveScreenshot(QStringLiteral("teclado_letras_portrait"));
    // Deleted directly while its picker is open, so it is the destructor that has to close it.
    delete keyboard;
    EXPECT_EQ(KeyboardLetterPickerOverlay::current(), nullptr);
}

TEST_F(NumericKeyboardTest, AFailingHandlerOnAPhysicalKeyIsSwallowed) {
    place({});
    failNext = true;
    // The handler throws here. The exception must stay inside the key event, and the next key must
    // still arrive.
    physical(QEvent::KeyPress, Qt::Key_3, "3");
    physical(QEvent::KeyPress, Qt::Key_4, "4");
    EXPECT_EQ(keys, (QStringList{"3", "4"}));
    // The refused "3" never reached the text line.
    EXPECT_EQ(typed->text(), QStringLiteral("4"));
}

TEST_F(NumericKeyboardTest, GrabbingTheFocusTakesItBackAfterEveryKey) {
    place({.grabFocus = true});
    auto* other = new QLineEdit(&window());
    other->show();
    // Takes the focus away first; otherwise the check after the click would pass without the
    // option doing anything.
    other->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([other] { return other->hasFocus(); }));
    ScreenTest::click(keyOf("5"));
    EXPECT_TRUE(keyboard->hasFocus());
    EXPECT_EQ(NumericKeyboardWidget::lettersOf("7"), QStringLiteral("PQRS"));
    // A digit without letters and a label of two characters both give an empty string.
    EXPECT_EQ(NumericKeyboardWidget::lettersOf("1"), QString());
    EXPECT_EQ(NumericKeyboardWidget::lettersOf("00"), QString());
}
