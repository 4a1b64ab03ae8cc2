/*
 * Checks the orientation rule on its own, then the builder widget and its controller together, and
 * last the controller's listener rules. The fixture records pieces built and notifications
 * received in separate lists, so a test can tell a rebuild from a notification. Some tests call
 * setBuild with a null piece, since only the orientation decides whether listeners are told.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <stdexcept>

#include "pkg_utils/orientation_builder/default_orientation_builder.h"

namespace {

TEST(DefaultOrientationBuilderTest, ChoosesByShapeOrByBreakpoint) {
    struct Case {
        QSize space;
        std::optional<double> breakpoint;
        Orientation expected;
    };
    const Case cases[] = {
        {{800, 600}, std::nullopt, Orientation::landscape},
        {{600, 800}, std::nullopt, Orientation::portrait},
        {{600, 600}, std::nullopt, Orientation::portrait},  // equal is portrait
        {{700, 100}, 700.0, Orientation::portrait},         // the breakpoint itself is portrait
        {{701, 2000}, 700.0, Orientation::landscape},       // height no longer counts
        {{399, 100}, 400.0, Orientation::portrait},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultOrientationBuilder::orientationFor(c.space, c.breakpoint), c.expected)
            << c.space.width() << "x" << c.space.height();
    }
}

// GoogleTest makes a fresh fixture for each test, so the controller starts without an orientation.
// The listener is only prepared here; a test that wants `heard` filled has to add it.
struct BuilderFixture : ::testing::Test {
    OrientationController controller;
    std::vector<Orientation> built;
    std::vector<Orientation> heard;
    OrientationController::Listener listener =
        OrientationController::listener([this](Orientation o) { heard.push_back(o); });

    DefaultOrientationBuilder::Builder builder() {
        // Each call leaves an entry in `built`, so the length of the list is the number of builds.
        return [this](QWidget*, Orientation o) {
            built.push_back(o);
            return new QLabel(o == Orientation::landscape ? QStringLiteral("L") : QStringLiteral("P"));
        };
    }
    // The cast holds because builder() makes only QLabels; a piece must already have been built.
    QString shownText() const { return static_cast<QLabel*>(controller.build())->text(); }
};

TEST_F(BuilderFixture, KeepsThePieceWhileTheOrientationLastsAndTellsListenersOfFlips) {
    controller.addListener(listener);
    DefaultOrientationBuilder widget(builder(), &controller);
    widget.resize(800, 600);
    // Qt holds back the resize event of a hidden widget until it is shown, so the first piece is
    // built here.
    widget.show();
    // Stops the test if no layout took place, as isLandscape() would throw and shownText() would
    // read a null piece.
    ASSERT_TRUE(controller.orientation().has_value());
    EXPECT_TRUE(controller.isLandscape());
    EXPECT_EQ(shownText(), QStringLiteral("L"));
    QWidget* first = controller.build();

    widget.resize(900, 500);  // still landscape: same piece, nobody told
    EXPECT_EQ(controller.build(), first);
    EXPECT_EQ(heard, std::vector<Orientation>{Orientation::landscape});

    widget.resize(500, 900);
    EXPECT_FALSE(controller.isLandscape());
    EXPECT_EQ(shownText(), QStringLiteral("P"));
    // A widget added to the stack is visible only once it is the current one.
    EXPECT_TRUE(controller.build()->isVisible());
    // Three sizes but two entries: 900x500 repeated landscape and added nothing to either list.
    EXPECT_EQ(heard, (std::vector<Orientation>{Orientation::landscape, Orientation::portrait}));
    EXPECT_EQ(built, (std::vector<Orientation>{Orientation::landscape, Orientation::portrait}));
}

TEST_F(BuilderFixture, ListenerRegistrationRules) {
    EXPECT_THROW(controller.isLandscape(), std::logic_error);  // before any layout

    controller.removeListener(listener);  // never added: nothing happens
    controller.addListener(listener);
    try {
        controller.addListener(listener);
        FAIL() << "second add accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid argument (orientationCallback): Listener already added");
    }
    // A different handle around the same code is another listener.
    auto twin = OrientationController::listener([this](Orientation o) { heard.push_back(o); });
    // Both handles write to the same list, so one flip below adds two entries.
    controller.addListener(twin);
    controller.setBuild(nullptr, Orientation::portrait);
    EXPECT_EQ(heard.size(), 2u);

    controller.removeListener(listener);
    controller.removeListener(twin);
    // This has to be a flip: repeating portrait would return early and prove nothing about the
    // removals.
    controller.setBuild(nullptr, Orientation::landscape);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BuilderFixture, ChangingTheListWhileNotifiedFails) {
    auto other = OrientationController::listener([](Orientation) {});
    auto meddler = OrientationController::listener(
        [this, &other](Orientation) { controller.addListener(other); });
    controller.addListener(meddler);
    // The exception starts in addListener, passes through the meddling listener and leaves
    // setBuild, which clears its notifying flag on the way out.
    EXPECT_THROW(controller.setBuild(nullptr, Orientation::portrait), std::logic_error);
    // The controller is usable again afterwards.
    controller.removeListener(meddler);
    // Portrait was stored before the listener threw, so landscape is needed for a real change.
    EXPECT_NO_THROW(controller.setBuild(nullptr, Orientation::landscape));
}

}  // namespace
