#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QTest>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/main_window/blocked_window_close.h"
#include "testing/flow_testing.h"

#ifdef Q_OS_LINUX
#include <xcb/xproto.h>
#endif

namespace main_window_test {

using MainWindowCloseTest = DialogScreenTest;

TEST_F(MainWindowCloseTest, TheCloseButtonAsksFirstWhileThereIsSomethingToLoseAndClosesOnlyOnConfirmation) {
    std::optional<QString> question;
    int asked = 0;
    window().setCloseQuestion([&] {
        ++asked;
        return question;
    });

    // Nothing open: the window closes at once.
    EXPECT_TRUE(window().close());
    EXPECT_EQ(asked, 1);
    ScreenTest::showAt(&window(), screenSize());

    // With something open the window stays while the question is on screen; a second press
    // opens no second question; cancelling keeps the window.
    question = QStringLiteral("O caixa está aberto. Deseja realmente fechar o sistema?");
    EXPECT_FALSE(window().close());
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().close());
    int questions = 0;
    for (QWidget* w : QApplication::allWidgets()) questions += w->objectName() == QStringLiteral("ConfirmDialog") ? 1 : 0;
    EXPECT_EQ(questions, 1);
    ScreenTest::saveScreenshot(QStringLiteral("fechar_sistema_com_caixa_aberto"));
    QTest::keyClick(ScreenTest::find(QStringLiteral("ConfirmDialog"))->window(), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) == nullptr; }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(window().isVisible());

    // Confirmed: it closes.
    EXPECT_FALSE(window().close());
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn confirmar")) != nullptr; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return !window().isVisible(); }));
}

#ifdef Q_OS_LINUX
// What a window manager sends when the title bar's X is pressed: a WM_PROTOCOLS client message.
xcb_client_message_event_t clientMessage(WId window, std::uint32_t type, std::uint32_t protocol) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = type;
    event.data.data32[0] = protocol;
    return event;
}

// Handed to the application's native filters the way the X platform hands its events, before Qt
// reads it; true when a filter took it from Qt.
bool takenFromQt(xcb_client_message_event_t event) {
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// Qt drops a close request to a window a modal window blocks, so with the counter's side menu
// (or any route) open the X did nothing: it asks the same question, and closes the same way, as
// with nothing open.
TEST_F(MainWindowCloseTest, TheCloseButtonAsksAndClosesAsUsualWhileADialogRouteIsOpen) {
    constexpr BlockedWindowClose::AtomsX11 atoms{301, 302};
    constexpr std::uint32_t ping = 303;
    BlockedWindowClose closeRequests(&window(), atoms);
    std::optional<QString> question = QStringLiteral("O caixa está aberto. Deseja realmente fechar o sistema?");
    window().setCloseQuestion([&] { return question; });
    const auto openSideMenu = [this] {
        auto* menu = new QLabel(QStringLiteral("Menu"));
        menu->setObjectName(QStringLiteral("Menu lateral"));
        auto* route = new DialogRoute(page());
        route->setEndDrawer(menu, 320);
        DialogRoute::launch(route);
        return ScreenTest::waitFor([] { return QGuiApplication::modalWindow() != nullptr; });
    };
    const WId id = window().winId();

    EXPECT_FALSE(takenFromQt(clientMessage(id, atoms.protocols, atoms.deleteWindow))) << "nothing open: Qt's own";
    ASSERT_TRUE(openSideMenu());
    EXPECT_FALSE(takenFromQt(clientMessage(id, atoms.protocols, ping))) << "another protocol of the window manager";
    EXPECT_FALSE(takenFromQt(clientMessage(id + 1, atoms.protocols, atoms.deleteWindow))) << "another window";

    // The question comes over the menu; cancelled, everything stays.
    EXPECT_TRUE(takenFromQt(clientMessage(id, atoms.protocols, atoms.deleteWindow)));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
    ScreenTest::saveScreenshot(QStringLiteral("fechar_sistema_com_menu_aberto"));
    QTest::keyClick(ScreenTest::find(QStringLiteral("ConfirmDialog"))->window(), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) == nullptr; }));
    EXPECT_TRUE(window().isVisible());
    EXPECT_NE(ScreenTest::find(QStringLiteral("Menu lateral")), nullptr);

    // Confirmed, the window closes.
    EXPECT_TRUE(takenFromQt(clientMessage(id, atoms.protocols, atoms.deleteWindow)));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn confirmar")) != nullptr; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return !window().isVisible(); }));

    // With nothing to lose it closes at once (shown again, the window has a new id).
    closeOpenDialogs();
    question.reset();
    ScreenTest::showAt(&window(), screenSize());
    ASSERT_TRUE(openSideMenu());
    EXPECT_TRUE(takenFromQt(clientMessage(window().winId(), atoms.protocols, atoms.deleteWindow)));
    EXPECT_TRUE(ScreenTest::waitFor([this] { return !window().isVisible(); }));
}
#endif

}  // namespace main_window_test
