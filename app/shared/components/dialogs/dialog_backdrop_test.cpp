/*
 * Checks that routes and popup menus paint the windows beneath them, and that focus and lifetime
 * follow those windows. The tests render a window and the route over it to images and compare
 * single pixels, expecting half brightness under a dialog's barrier. Most of the checks run in
 * whenShown hooks while the test body waits in await, and the hooks close what they opened so that
 * the wait can end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/widgets/window_backdrop.h"
#include "testing/flow_testing.h"

// Without a compositor a translucent window shows black where it is clear: every route paints
// the windows beneath it itself, dimmed, so the page stays in sight.
namespace {

// Close enough to tell a dimmed page from black and from an undimmed one.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// Integer division rounds down, so 255 becomes 127. A blend that rounds to 128 still passes,
// because near() allows 3 per channel.
QColor dimmed(QColor page) { return QColor(page.red() / 2, page.green() / 2, page.blue() / 2); }

// Renders the widget and its children off screen, so other windows on top do not matter. `at`
// addresses image pixels, which match widget coordinates at a device pixel ratio of 1.
QColor pixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// The tests wait for the key with "Route" appended, so a card named "Aviso" is found as
// "AvisoRoute". A height of 0 leaves the text at its natural size.
DefaultDialog* sampleCard(const QString& key, int height = 0) {
    auto* text = new QLabel(QStringLiteral("Deseja realmente cancelar a venda?"));
    text->setMinimumHeight(height);
    auto* card = new DefaultDialog(text, {});
    card->setObjectName(key);
    return card;
}

}  // namespace

class DialogBackdropTest : public DialogScreenTest {};

TEST_F(DialogBackdropTest, ADialogShowsThePageBehindItDimmedAndFollowsTheWindow) {
    // A failed ASSERT inside the hook leaves only the lambda, not the test. The flag is set after
    // the checks, so it shows that the hook ran through them.
    bool checked = false;
    ScreenTest::whenShown(QStringLiteral("AvisoRoute"), [this, &checked](QWidget* shown) {
        auto* route = qobject_cast<DialogRoute*>(shown);
        ASSERT_NE(route, nullptr);
        auto* barrier = route->findChild<WindowBackdrop*>(QStringLiteral("DialogBarrier"));
        ASSERT_NE(barrier, nullptr);
        EXPECT_FALSE(route->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(barrier->windowsBeneath(), QList<QWidget*>{&window()});
        EXPECT_EQ(route->geometry(), window().geometry());
        // The app bar at the top left and the page's body, each at half its brightness.
        for (const QPoint at : {QPoint(8, 8), QPoint(8, 400)}) {
            EXPECT_TRUE(near(pixelOf(route, at), dimmed(pixelOf(&window(), at))))
                << at.x() << "," << at.y() << " " << pixelOf(route, at).name().toStdString();
        }
        ScreenTest::saveScreenshot(QStringLiteral("backdrop_dialog_over_page"));

        window().resize(1024, 700);
        // The route follows the window through events, so its geometry is awaited before the
        // picture is compared.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return route->geometry() == window().geometry(); }));
        EXPECT_EQ(barrier->picture().size(), window().size());
        // This point is 24 pixels from the right edge and 10 from the bottom of the resized
        // window, so it tests the picture near its far corner.
        EXPECT_TRUE(near(pixelOf(route, QPoint(1000, 690)), dimmed(pixelOf(&window(), QPoint(1000, 690)))));
        checked = true;
        route->closeRoute(QStringLiteral("fechado"));
    });
    EXPECT_EQ(ScreenTest::await(DialogRoute::showCard(page(), sampleCard(QStringLiteral("Aviso")))),
              QVariant(QStringLiteral("fechado")));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(DialogBackdropTest, ADialogOverADialogDimsBothAndTheBackdropFollowsTheOneBeneath) {
    bool checked = false;
    ScreenTest::whenShown(QStringLiteral("AbaixoRoute"), [this, &checked](QWidget* below) {
        ScreenTest::whenShown(QStringLiteral("AcimaRoute"), [this, below, &checked](QWidget* above) {
            auto* barrier = above->findChild<WindowBackdrop*>(QStringLiteral("DialogBarrier"));
            // The windows are listed from the bottom up: the page's window first, then the lower
            // dialog.
            EXPECT_EQ(barrier->windowsBeneath(), (QList<QWidget*>{&window(), below}));
            // The lower card, white and taller than the upper one, shows through the upper
            // route's barrier at half brightness.
            QWidget* lowerCard = below->findChild<QWidget*>(QStringLiteral("Abaixo"));
            // Takes a point 4 pixels under the lower card's top edge, at its middle. The minimum
            // text height of 400 makes that card overhang the upper one, so the point is covered
            // by the barrier and not by the upper card.
            const QPoint inLowerCard = lowerCard->mapTo(below, QPoint(lowerCard->width() / 2, 4));
            EXPECT_TRUE(near(pixelOf(above, inLowerCard), dimmed(pixelOf(below, inLowerCard))))
                << pixelOf(above, inLowerCard).name().toStdString();
            ScreenTest::saveScreenshot(QStringLiteral("backdrop_dialog_over_dialog"));
            checked = true;
            qobject_cast<DialogRoute*>(above)->closeRoute();
            qobject_cast<DialogRoute*>(below)->closeRoute();
        });
        DialogRoute::showCard(below, sampleCard(QStringLiteral("Acima")));
    });
    ScreenTest::await(DialogRoute::showCard(page(), sampleCard(QStringLiteral("Abaixo"), 400)));
    EXPECT_TRUE(checked);
}

TEST_F(DialogBackdropTest, TheKeyboardGoesBackToTheRouteBeneathAndThenToTheWindowAsEachCloses) {
    window().activateWindow();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return QApplication::activeWindow() == &window(); }));
    QPointer<QWidget> belowRoute;
    QPointer<QWidget> aboveRoute;
    ScreenTest::whenShown(QStringLiteral("AbaixoRoute"), [&](QWidget* below) {
        belowRoute = below;
        // This hook only records the route. The closing happens in the test body, where the active
        // window can be awaited after each step.
        ScreenTest::whenShown(QStringLiteral("AcimaRoute"), [&](QWidget* above) { aboveRoute = above; });
        DialogRoute::showCard(below, sampleCard(QStringLiteral("Acima")));
    });
    RouteResult lower = DialogRoute::showCard(page(), sampleCard(QStringLiteral("Abaixo")));
    // Activation is asynchronous, so being shown is not enough: the upper route must be the active
    // window before it closes, or the return of focus would prove nothing.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return aboveRoute && QApplication::activeWindow() == aboveRoute; }));
    qobject_cast<DialogRoute*>(aboveRoute.data())->closeRoute();
    EXPECT_TRUE(ScreenTest::waitFor([&] { return QApplication::activeWindow() == belowRoute; }));
    qobject_cast<DialogRoute*>(belowRoute.data())->closeRoute();
    EXPECT_TRUE(ScreenTest::waitFor([this] { return QApplication::activeWindow() == &window(); }))
        << "a key after the last dialog reaches the page";
    ScreenTest::await(lower);
}

TEST_F(DialogBackdropTest, AWindowDestroyedUnderAnOpenDialogClosesItWithoutAValue) {
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("OutraJanela"));
    ScreenTest::showAt(host, QSize(800, 600));
    QPointer<QWidget> route;
    ScreenTest::whenShown(QStringLiteral("SobreOutraRoute"), [host, &route](QWidget* shown) {
        route = shown;
        EXPECT_EQ(qobject_cast<DialogRoute*>(shown)->hostWindow(), host);
        // Deletes the host while its dialog is open and nothing else closes the route, so the
        // await below can end only if the route reacts to the loss of its window.
        delete host;
    });
    EXPECT_EQ(ScreenTest::await(DialogRoute::showCard(host, sampleCard(QStringLiteral("SobreOutra")))), std::nullopt);
    EXPECT_TRUE(ScreenTest::waitFor([&route] { return route == nullptr; }));  // the closed route goes
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(DialogBackdropTest, APopupMenuShowsThePageAroundItsCard) {
    bool checked = false;
    ScreenTest::whenShown(QStringLiteral("PopupMenuBackdrop"), [this, &checked](QWidget* shown) {
        auto* backdrop = qobject_cast<WindowBackdrop*>(shown);
        ASSERT_NE(backdrop, nullptr);
        QWidget* menu = backdrop->window();
        EXPECT_FALSE(menu->testAttribute(Qt::WA_TranslucentBackground));
        // The corner of the shadow's margin holds the page's own pixel, not black.
        const QPoint corner = window().mapFromGlobal(menu->mapToGlobal(QPoint(0, 0)));
        // Unlike a dialog's barrier, the menu's picture is not dimmed: its first pixel is compared
        // with the page's own colour at the same place on the screen.
        EXPECT_TRUE(near(backdrop->picture().toImage().pixelColor(0, 0), pixelOf(&window(), corner)));
        // The shadow may tint the rendered corner, so this asks only that it be light, which black
        // would fail.
        EXPECT_GT(pixelOf(menu, QPoint(0, 0)).lightness(), 150);
        ScreenTest::saveScreenshot(QStringLiteral("backdrop_popup_menu"));
        checked = true;
        // Choosing an item would answer 1 or 2, so nullopt below shows that Escape closed the menu
        // without a choice.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    const auto answer = ScreenTest::await(showPopupMenu(page(),
                                      {DefaultPopupMenuItem::text(QStringLiteral("Cancelar venda"), [] { return QVariant(1); }),
                                       DefaultPopupMenuItem::text(QStringLiteral("Reimprimir"), [] { return QVariant(2); })},
                                      page()->mapToGlobal(QPoint(200, 200))));
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_TRUE(checked);
}
