/*
 * Drives the scroll view with real sizes and simulated mouse events, then checks two page helpers:
 * initialisation on showing, and a wrapper around a child. The widgets are shown first, because
 * layout, scroll ranges and visibility depend on it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "pkg_utils/layout/after_init_mixin.h"
#include "pkg_utils/layout/mobile_will_pop_widget.h"
#include "pkg_utils/scroll/default_single_child_scroll_view.h"

namespace {

QLabel* tallLabel() {
    auto* label = new QLabel(QStringLiteral("conteúdo"));
    // The minimum height is what forces scrolling, since the view would otherwise fit the label to
    // its viewport.
    label->setMinimumSize(150, 2000);
    return label;
}

TEST(DefaultSingleChildScrollViewTest, ScrollsVerticallyUnlessToldAndPadsTheChild) {
    DefaultSingleChildScrollView view(tallLabel(), Qt::Vertical, QMargins(4, 8, 4, 8));
    EXPECT_EQ(view.direction(), Qt::Vertical);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view.resize(200, 300);
    view.show();
    // 2000 for the label plus 16 of padding, less the 300 of the view, leaves a range of 1716.
    EXPECT_GT(view.verticalScrollBar()->maximum(), 1700);  // child + padding taller than view

    DefaultSingleChildScrollView defaulted(new QLabel);
    EXPECT_EQ(defaulted.direction(), Qt::Vertical);
}

TEST(DefaultSingleChildScrollViewTest, TheMouseDragsTheContent) {
    QLabel* label = tallLabel();
    DefaultSingleChildScrollView view(label);
    view.resize(200, 300);
    view.show();
    ASSERT_EQ(view.verticalScrollBar()->value(), 0);

    // Pressing on the child and dragging upwards moves the content up, as a finger would.
    // Points are the viewport's: the child moves under the pointer while it is dragged.
    QWidget* viewport = view.viewport();
    ASSERT_EQ(viewport->childAt(50, 250)->parentWidget(), label->parentWidget());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(50, 250));
    QTest::mouseMove(viewport, QPoint(50, 150));
    QTest::mouseMove(viewport, QPoint(50, 50));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The pointer went from y 250 to 50, a delta of -200, and the value is the one at the press
    // minus that delta: 0 + 200. Moves are measured from the press, so the stop at 150 adds
    // nothing extra.
    EXPECT_EQ(view.verticalScrollBar()->value(), 200);

    // A press that hardly moves scrolls nothing.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
    // One pixel is below Qt's default drag distance, so the press stays a click.
    QTest::mouseMove(view.viewport(), QPoint(50, 101));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 101));
    EXPECT_EQ(view.verticalScrollBar()->value(), 200);
}

class CountingPage : public AfterInitMixin<QWidget> {
public:
    int runs = 0;

protected:
    // Counts the calls of the hook, so a repeated initialisation would show as 2.
    void didInitState() override { ++runs; }
};

TEST(AfterInitMixinTest, InitialisationRunsOnceHoweverOftenThePageIsShown) {
    CountingPage page;
    EXPECT_EQ(page.runs, 0);
    page.show();
    page.hide();
    page.show();
    EXPECT_EQ(page.runs, 1);
    EXPECT_TRUE(page.initialized());

    CountingPage again;  // a page made anew runs it again
    again.show();
    EXPECT_EQ(again.runs, 1);
}

TEST(MobileWillPopWidgetTest, ShowsItsChild) {
    auto* body = new QLabel(QStringLiteral("painel"));
    MobileWillPopWidget wrapper(body);
    wrapper.show();
    EXPECT_TRUE(body->isVisible());
    // Being the parent also makes the wrapper delete `body`, which was created with new.
    EXPECT_EQ(body->parentWidget(), &wrapper);
}

}  // namespace
