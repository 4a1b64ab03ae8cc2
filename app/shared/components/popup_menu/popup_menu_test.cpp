/*
 * Drives real popup menus through showPopupMenu() and checks what the caller gets back. Each test
 * first registers with whenMenuOpens() what to do to the menu, and then awaits the menu's task;
 * the order matters, as the awaiting test goes on only once the menu has closed. The registered
 * action therefore has to end the menu itself, by a pick or a dismissal. Results needed afterwards
 * are copied into locals of the test, since the menu's widgets are not used once it is gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/popup_menu/popup_menu_shortcut_listener.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "testing/flow_testing.h"

class PopupMenuTest : public DialogScreenTest {
protected:
    // In global coordinates, as showPopupMenu() expects; far enough from the edges for tests that
    // don't care about placement.
    QPoint pageCentre() const { return page()->mapToGlobal(page()->rect().center()); }
};

TEST_F(PopupMenuTest, PickedEntryAnswersWhatItsActionAnswersAfterTheMenuClosed) {
    bool menuGoneWhenRun = false;
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) {
        ASSERT_EQ(entries.size(), 3);
        // The second of three entries: the answer must be 5, while 1 would mean that the first
        // entry's action ran.
        ScreenTest::click(entries[1]);
    });
    const auto answer = ScreenTest::await(showPopupMenu(page(),
                                      {DefaultPopupMenuItem::text(QStringLiteral("Cancelar venda"), [] { return QVariant(1); }),
                                       DefaultPopupMenuItem::text(QStringLiteral("Reimprimir"),
                                                                  [&menuGoneWhenRun] {
                                                                      // Read inside the action, because after the await
                                                                      // the menu would be closed in any case and the order
                                                                      // could not be told.
                                                                      menuGoneWhenRun = QApplication::activePopupWidget() == nullptr;
                                                                      return QVariant(5);
                                                                  }),
                                       DefaultPopupMenuItem::text(QStringLiteral("Sem ação"))},
                                      pageCentre()));
    // Checked before the value is read: an empty optional here would mean that the pick was taken
    // for a dismissal.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toInt(), 5);
    EXPECT_TRUE(menuGoneWhenRun);

    // An entry without an action answers none.
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) { ScreenTest::click(entries[0]); });
    // This entry is picked, not dismissed, yet the caller can't tell the two apart: both give an
    // empty optional.
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), {DefaultPopupMenuItem::text(QStringLiteral("Sem ação"))}, pageCentre())));
}

TEST_F(PopupMenuTest, DismissedMenuAnswersNoneAndRunsNothing) {
    int runs = 0;
    // The same entries serve both dismissals below, so the single check of the counter at the end
    // covers the outside click and Escape together.
    const QList<DefaultPopupMenuItem> entries{DefaultPopupMenuItem::text(QStringLiteral("Reimprimir"), [&runs] {
        ++runs;
        return QVariant(5);
    })};
    whenMenuOpens([](QWidget* menu, QList<PopupMenuEntry*>) {
        // The window system hands a click anywhere to the open popup, here outside its bounds.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-40, -40));
    });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), entries, pageCentre())));
    // The fixture runs this only once the listener has the focus, so Escape goes to the menu and
    // not to the page behind it.
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*>) { ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), entries, pageCentre())));
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupMenuTest, DisabledEntryShowsButCantBePickedByMouseOrKeyboard) {
    int runs = 0;
    DefaultPopupMenuItem disabled = DefaultPopupMenuItem::text(QStringLiteral("Transferir mesa"), [&runs] {
        ++runs;
        return QVariant(1);
    });
    disabled.enabled = false;
    // Answers 2 where the disabled entry would answer 1, so the answer alone shows which of them
    // was picked.
    DefaultPopupMenuItem enabled = DefaultPopupMenuItem::text(QStringLiteral("Fechar conta"), [] { return QVariant(2); });
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entries) {
        ASSERT_EQ(entries.size(), 2);
        EXPECT_TRUE(entries[0]->isVisible());
        // The click reaches the row, but pick() stops at the disabled item; the popup still being
        // active shows that the click didn't count as a dismissal either.
        ScreenTest::click(entries[0]);
        EXPECT_NE(QApplication::activePopupWidget(), nullptr);
        // The arrow keys skip the disabled entry; Enter picks the one marked.
        QWidget* focus = QApplication::focusWidget();
        // Pressed twice on purpose: with one enabled entry out of two, the second Down has nowhere
        // else to go and must leave the mark on entries[1] without landing on entries[0].
        ScreenTest::press(focus, Qt::Key_Down);
        ScreenTest::press(focus, Qt::Key_Down);
        EXPECT_FALSE(entries[0]->highlighted());
        EXPECT_TRUE(entries[1]->highlighted());
        // Ends the menu through the marked entry, which gives the awaited answer of 2.
        ScreenTest::press(focus, Qt::Key_Return);
    });
    const auto answer = ScreenTest::await(showPopupMenu(page(), {disabled, enabled}, pageCentre()));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->toInt(), 2);
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupMenuTest, ShortcutOfAnEntrysButtonActsWhileTheMenuIsOpen) {
    int finalizations = 0;
    DefaultPopupMenuItem entry;
    // Made inside the content function, so the button and its shortcut come into being only when
    // the menu builds the entry.
    entry.content = [&finalizations] {
        return new ShortcutButton({.text = QStringLiteral("Finalizar"),
                                   .activators = {{Qt::Key_F2}},
                                   .onPressed = [&finalizations] { ++finalizations; },
                                   .builder = [](const QString& caption, std::function<void()> action) {
                                       auto* button = new QPushButton(caption);
                                       button->setProperty("variant", QStringLiteral("text"));
                                       // An empty action turns into a disabled button, and the
                                       // next line then leaves the click unconnected.
                                       button->setEnabled(static_cast<bool>(action));
                                       if (action) QObject::connect(button, &QPushButton::clicked, action);
                                       return button;
                                   }});
    };
    // A copy outside the menu, because heldKeys() returns a reference into the listener, which
    // goes with the menu.
    QSet<int> held;
    whenMenuOpens([&](QWidget*, QList<PopupMenuEntry*>) {
        // The focus has to be on the listener itself and not on the entry's button, or the key
        // events below would not pass through its set of held keys.
        auto* listener = qobject_cast<PopupMenuShortcutListener*>(QApplication::focusWidget());
        ASSERT_NE(listener, nullptr);
        // The shown caption is made of the activator's key and the text, \"F2 - \" before
        // \"Finalizar\".
        EXPECT_NE(ScreenTest::findButton(QStringLiteral("F2 - Finalizar")), nullptr);
        // Press and release are sent apart, so the set can be read while Shift is still down; the
        // release removes the key again.
        QTest::keyPress(listener, Qt::Key_Shift);
        held = listener->heldKeys();
        QTest::keyRelease(listener, Qt::Key_Shift);
        ScreenTest::press(listener, Qt::Key_F2);
        EXPECT_EQ(finalizations, 1);
        ScreenTest::saveScreenshot(QStringLiteral("popup_menu_shortcut"));
        // The shortcut ran without closing the menu, so Escape is still needed to let the awaiting
        // test go on.
        ScreenTest::press(listener, Qt::Key_Escape);
    });
    EXPECT_FALSE(ScreenTest::await(showPopupMenu(page(), {entry, DefaultPopupMenuItem::text(QStringLiteral("Cancelar"))}, pageCentre())));
    // Checked again after closing: neither Escape nor the closing may run the button's action a
    // second time.
    EXPECT_EQ(finalizations, 1);
    EXPECT_TRUE(held.contains(Qt::Key_Shift));
}

TEST_F(PopupMenuTest, MenuNearTheWindowsEdgeOpensInsideIt) {
    // The window's area in global coordinates, the same as the points and the measured card.
    // QRect's right and bottom are the last pixels inside: a window 1000 wide at x 0 has its right
    // at 999.
    const QRect windowArea(window().mapToGlobal(QPoint(0, 0)), window().size());
    struct Case {
        const char* name;
        QPoint point;
        QPoint cardCorner;  // where the card's flipped corner lands
    };
    const Case cases[] = {
        {"near the bottom right", windowArea.bottomRight() - QPoint(2, 2), windowArea.bottomRight() - QPoint(2, 2)},
        // The options menu of the payment page opens at (window width, 0).
        {"at the top right corner", windowArea.topRight() + QPoint(1, 0), windowArea.topRight()},
    };
    // In the second case the point lies one pixel outside: with a right edge at 999 the menu is
    // asked for at 1000, and the card must end at about 999.
    for (const Case& c : cases) {
        QRect card;
        QRect menuArea;
        // The geometry is measured while the menu is open and checked after it has closed.
        whenMenuOpens([&card, &menuArea](QWidget* menu, QList<PopupMenuEntry*>) {
            QWidget* frame = menu->findChild<QWidget*>(QStringLiteral("PopupMenuCard"));
            card = QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            // The popup's whole area, which also holds the room around the card, so it can cross
            // the window's edge even where the card doesn't.
            menuArea = menu->geometry();
            ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
        });
        ScreenTest::await(showPopupMenu(page(),
                                        {DefaultPopupMenuItem::text(QStringLiteral("Imprimir comprovante")),
                                         DefaultPopupMenuItem::text(QStringLiteral("Enviar por WhatsApp"))},
                                        c.point));
        EXPECT_TRUE(windowArea.contains(card)) << c.name << ": " << card.x() << "," << card.y();
        // Nor does its shadow's room cross the window's edge (onto the title bar's buttons).
        EXPECT_TRUE(windowArea.contains(menuArea)) << c.name << ": " << menuArea.x() << "," << menuArea.y();
        // Flipped: the menu ends at the point instead of starting there.
        EXPECT_NEAR(card.right(), c.cardCorner.x(), 2) << c.name;
        // At the top edge there is no room to flip upwards, so the card keeps its top on the
        // window's top; in the other case its bottom ends at the point, give or take 2 pixels.
        if (c.cardCorner.y() == windowArea.top())
            EXPECT_EQ(card.top(), windowArea.top()) << c.name;
        else
            EXPECT_NEAR(card.bottom(), c.cardCorner.y(), 2) << c.name;
    }
}

// Gives the looks tests a suite name of their own, so that the sizes at the end apply to them and
// not to the tests above.
class PopupMenuLooksTest : public DialogLooksTest {};

// Takes a picture and compares nothing itself; the three entries put a disabled row between two
// enabled ones.
TEST_P(PopupMenuLooksTest, MenuWithIconsAndADisabledEntry) {
    DefaultPopupMenuItem reimprimir = DefaultPopupMenuItem::text(QStringLiteral("Reimprimir cupom"));
    reimprimir.icon = AppIcons::share(22, AppTheme::onSurface());
    DefaultPopupMenuItem excluir = DefaultPopupMenuItem::text(QStringLiteral("Excluir item"));
    // The icon is made grey here because the disabled row's style colours only the text of its
    // labels; a pixmap keeps its own colours.
    excluir.icon = AppIcons::deleteOutline(22, AppTheme::lightGrey());
    excluir.enabled = false;
    DefaultPopupMenuItem qr = DefaultPopupMenuItem::text(QStringLiteral("QR Code da comanda"));
    qr.icon = AppIcons::qrCode(22, AppTheme::onSurface());
    whenMenuOpens([this](QWidget*, QList<PopupMenuEntry*>) {
        ScreenTest::saveScreenshot(shotName(QStringLiteral("popup_menu")));
        ScreenTest::press(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // Opens 60 pixels from the page's right edge and 60 below its top.
    ScreenTest::await(showPopupMenu(page(), {reimprimir, excluir, qr}, page()->mapToGlobal(QPoint(page()->width() - 60, 60))));
}

// Runs the looks test once for the landscape size and once for the portrait size.
INSTANTIATE_TEST_SUITE_P(Sizes, PopupMenuLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
