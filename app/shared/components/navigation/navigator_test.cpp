/*
 * Checks what the opener of a route gets back when that route closes, and what happens to a page's
 * own flow when the page goes while a question is open over it. The fixture starts with one page,
 * "/pdv/", and the tests stack pages and dialogs above it through the navigator. Results are
 * awaited rather than read, since they may arrive through the event loop. askOnPage plays the part
 * of a page's flow and records in a shared Flow how far it got, so this can be read after the page
 * is gone.
 */
#include "app/shared/components/navigation/navigator.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <memory>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"

namespace navigator_test {

QWidget* labelPage(const QString& name) {
    auto* page = new QLabel(name);
    page->setObjectName(name);
    return page;
}

// What a page's flow did once its question was answered.
struct Flow {
    bool ended = false;
    bool delivered = false;
};

// A page's flow: asks, and writes the answer to the page only while the page is there.
QCoro::Task<> askOnPage(QPointer<QWidget> page, std::shared_ptr<Flow> flow) {
    const bool confirmed =
        co_await ConfirmDialog::confirm(page, QStringLiteral("Cancelar venda"), QStringLiteral("Cancelar a venda?"));
    // Set before the page is checked, so a flow that outlived its page reads as ended but not
    // delivered, and one still waiting reads as neither.
    flow->ended = true;
    // The guarded pointer turns null when the page is destroyed during the wait; a plain pointer
    // would be left dangling here.
    if (!page) co_return;
    page->setProperty("resposta", confirmed);
    flow->delivered = true;
}

using NavigatorTest = DialogScreenTest;

TEST_F(NavigatorTest, APushedPageAnswersWithItsValueWhenPoppedAndWithNothingWhenDropped) {
    RouteResult popped = Navigator::instance().push(labelPage(QStringLiteral("PaginaA")), QStringLiteral("/a"));
    EXPECT_FALSE(popped.isGiven()) << "push returns at once, while the page is open";
    Navigator::instance().popRoute(QVariant(5));
    EXPECT_EQ(ScreenTest::await(popped), RouteAnswer(QVariant(5)));

    RouteResult dropped = Navigator::instance().push(labelPage(QStringLiteral("PaginaB")), QStringLiteral("/b"));
    // The page leaves with the whole stack and not by a pop, so its result comes from its
    // destruction and carries no value.
    window().replaceAll(samplePage(), QStringLiteral("/pdv/"));
    EXPECT_EQ(ScreenTest::await(dropped), std::nullopt);
}

TEST_F(NavigatorTest, AReplacingPageAnswersForItselfAndTheReplacedOneAnswersNothing) {
    Navigator& navigator = Navigator::instance();
    RouteResult replaced = navigator.push(labelPage(QStringLiteral("PaginaA")), QStringLiteral("/a"));
    // The second page takes the place of the first, so the stack stays at two. That is why the pop
    // below has something to close and leaves one page.
    RouteResult replacing = navigator.replace(labelPage(QStringLiteral("PaginaB")), QStringLiteral("/b"));
    EXPECT_EQ(ScreenTest::await(replaced), std::nullopt);
    EXPECT_EQ(window().currentPageName(), QStringLiteral("/b"));
    EXPECT_FALSE(replacing.isGiven());
    navigator.popRoute(QVariant(true));
    EXPECT_EQ(ScreenTest::await(replacing), RouteAnswer(QVariant(true)));
    EXPECT_EQ(window().pageCount(), 1);
}

TEST_F(NavigatorTest, PoppingUntilARouteClosesTheDialogAndPagesAboveItOnly) {
    Navigator& navigator = Navigator::instance();
    window().replaceAll(samplePage(), QStringLiteral("/pdv/"));
    RouteResult segunda = navigator.push(labelPage(QStringLiteral("PaginaA")), QStringLiteral("/pdv/a"));
    RouteResult terceira = navigator.push(labelPage(QStringLiteral("PaginaB")), QStringLiteral("/pdv/b"));
    // With the question open there are four routes: three pages and the dialog over them.
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(window().currentPage(), QStringLiteral("Sair"), QStringLiteral("Sair?"));

    navigator.popUntil(QStringLiteral("/outra"));
    EXPECT_EQ(window().pageCount(), 3) << "no page of the stack has that route: nothing goes";

    // The name is given without its final slash and still finds "/pdv/". The dialog closes first,
    // then "/pdv/b" and "/pdv/a".
    navigator.popUntil(QStringLiteral("/pdv"));
    // A question closed without an answer counts as a no.
    EXPECT_FALSE(ScreenTest::await(std::move(pergunta)));
    EXPECT_EQ(ScreenTest::await(terceira), std::nullopt);
    EXPECT_EQ(ScreenTest::await(segunda), std::nullopt);
    EXPECT_EQ(window().pageCount(), 1);
    EXPECT_EQ(window().currentPageName(), QStringLiteral("/pdv/"));
}

// Pages opened over a dialog are dialog routes themselves: the one named is found among them,
// and only the routes above it close.
TEST_F(NavigatorTest, PoppingUntilARouteOpenedOverADialogClosesOnlyTheRoutesAboveIt) {
    Navigator& navigator = Navigator::instance();
    window().replaceAll(samplePage(), QStringLiteral("/pdv/"));
    QCoro::Task<bool> menu = ConfirmDialog::confirm(window().currentPage(), QStringLiteral("Menu"), QStringLiteral("Menu?"));
    // With a dialog open, this page and the next become dialog routes, so the window's own stack
    // stays at one page throughout the test.
    RouteResult listagem = navigator.push(labelPage(QStringLiteral("PaginaA")), QStringLiteral("/pdv/buscar/"));
    RouteResult resumo = navigator.push(labelPage(QStringLiteral("PaginaB")), QStringLiteral("/pdv/resumo"));
    ASSERT_EQ(navigator.currentRouteName(), QStringLiteral("/pdv/resumo"));

    EXPECT_TRUE(navigator.popUntil(QStringLiteral("/pdv/buscar/")));
    EXPECT_EQ(ScreenTest::await(resumo), std::nullopt);
    EXPECT_EQ(navigator.currentRouteName(), QStringLiteral("/pdv/buscar/"));
    EXPECT_FALSE(listagem.isGiven()) << "the route named stays open";
    EXPECT_EQ(window().pageCount(), 1);

    // No open dialog has this name, so the search moves on to the window's pages, and every dialog
    // above them closes, the first question included.
    EXPECT_TRUE(navigator.popUntil(QStringLiteral("/pdv")));
    EXPECT_EQ(ScreenTest::await(listagem), std::nullopt);
    EXPECT_FALSE(ScreenTest::await(std::move(menu)));
    EXPECT_EQ(navigator.currentRouteName(), QStringLiteral("/pdv/"));
}

TEST_F(NavigatorTest, ClosingTheOuterRouteUnderAnOpenDialogEndsThePageFlowWithoutDeliveringToIt) {
    struct Case {
        const char* outer;
        std::function<QWidget*()> open;   // the outer route's widget the flow belongs to
        std::function<void()> closeOuter;
    };
    // Captured by reference in the second case, because it is filled only when that case's open
    // function runs, after the table has been built.
    QPointer<DialogRoute> outerDialog;
    const Case cases[] = {
        {"page",
         [] {
             // The result is not needed here; letting it go does not close the page.
             Navigator::instance().push(labelPage(QStringLiteral("PaginaVenda")), QStringLiteral("/venda"));
             return Navigator::instance().mainWindow()->currentPage();
         },
         [this] { window().popPage(); }},
        {"dialog",
         [&outerDialog] {
             auto* card = labelPage(QStringLiteral("CardExterno"));
             outerDialog = new DialogRoute(Navigator::instance().mainWindow());
             outerDialog->setObjectName(QStringLiteral("RotaExterna"));
             outerDialog->setCard(card);
             DialogRoute::launch(outerDialog);
             return card;
         },
         [&outerDialog] { outerDialog->closeRoute(QVariant(1)); }},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> owner = c.open();
        auto flow = std::make_shared<Flow>();
        // The task runs at once up to its first wait and goes on without the handle being kept. It
        // holds its own share of the Flow.
        askOnPage(owner, flow);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }))
            << c.outer;
        // Closed from the event loop, as the operator or a timer would.
        QTimer::singleShot(0, qApp, c.closeOuter);
        // Both are awaited, as the flow may end and the widget be destroyed at different moments.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return flow->ended && !owner; })) << c.outer;
        EXPECT_FALSE(flow->delivered) << c.outer;
        // The question must go with the route under it, and the stack must be back at the first
        // page, which is also where the next case starts.
        EXPECT_EQ(Navigator::instance().topDialog(), nullptr) << c.outer;
        EXPECT_EQ(window().currentPageName(), QStringLiteral("/pdv/")) << c.outer;
    }
}

TEST_F(NavigatorTest, ATimerThatClosesThePageWhileItsFlowAwaitsADialogLeavesNothingBehind) {
    ManualClock clock;
    Navigator::instance().push(labelPage(QStringLiteral("PaginaMesa")), QStringLiteral("/mesa"));
    QPointer<QWidget> page = window().currentPage();
    auto flow = std::make_shared<Flow>();
    askOnPage(page, flow);
    // The page's own timer (a poller's answer, a countdown) closes it meanwhile.
    AppTimer::singleShot(1000, page, [this] { window().popPage(); });
    // One millisecond short of the timer: the question is still open and the flow still waiting.
    // The next step reaches 1000 and the page closes under the dialog.
    clock.advance(999);
    EXPECT_NE(ScreenTest::find(QStringLiteral("ConfirmDialog")), nullptr);
    EXPECT_FALSE(flow->ended);
    clock.advance(1);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return flow->ended && !page; }));
    EXPECT_FALSE(flow->delivered);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(NavigatorTest, AnAnsweredDialogDeliversToThePageThatIsStillThere) {
    Navigator::instance().push(labelPage(QStringLiteral("PaginaItem")), QStringLiteral("/item"));
    QPointer<QWidget> page = window().currentPage();
    auto flow = std::make_shared<Flow>();
    askOnPage(page, flow);
    // The button is looked for until it exists, since the dialog need not be up when askOnPage
    // returns.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn confirmar")) != nullptr; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return flow->ended; }));
    EXPECT_TRUE(flow->delivered);
    // The counterpart of the tests above: with the page still there, the same flow goes past its
    // check and writes the answer.
    EXPECT_EQ(page->property("resposta"), QVariant(true));
}

}  // namespace navigator_test
