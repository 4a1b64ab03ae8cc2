/*
 * Pins the width limits, the fallback to narrower choices and the difference between the two users
 * of them: Responsive goes by its own width, ResponsiveProperty by the width of the surrounding
 * window. The lookups are tested as plain functions of a number first, then through widgets that
 * are really resized.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>

#include "app/shared/helpers/layout_manager.h"
#include "app/shared/helpers/responsive.h"
#include "app/shared/helpers/responsive_property.h"

namespace {

TEST(WidthClassTest, LimitsBelongToTheWiderClass) {
    // Each limit is tried from both sides. 575.9 shows that a fractional width is not rounded up
    // into the next class.
    const std::pair<double, WidthClass> cases[] = {
        {0, WidthClass::extraSmall},     {575.9, WidthClass::extraSmall},
        {576, WidthClass::small},        {767, WidthClass::small},
        {768, WidthClass::medium},       {991, WidthClass::medium},
        {992, WidthClass::large},        {1199, WidthClass::large},
        {1200, WidthClass::extraLarge},  {4000, WidthClass::extraLarge},
    };
    for (const auto& [width, expected] : cases) {
        EXPECT_EQ(widthClassOf(width), expected) << width;
    }
}

TEST(ResponsiveTest, MissingPiecesFallBackToTheNarrowerOnes) {
    auto* xs = new QLabel(QStringLiteral("xs"));
    auto* lg = new QLabel(QStringLiteral("lg"));
    // The widget takes the labels as children and destroys them at the end of the test, so they
    // are not deleted by hand.
    Responsive responsive(xs, nullptr, lg);
    EXPECT_EQ(responsive.pieceFor(575), xs);
    // 991 is still medium; with no medium piece the search goes down to the extra-small one, not
    // up to the large one.
    EXPECT_EQ(responsive.pieceFor(991), xs);
    EXPECT_EQ(responsive.pieceFor(992), lg);
    EXPECT_EQ(responsive.pieceFor(1500), lg);

    auto* xs2 = new QLabel;
    auto* md = new QLabel;
    auto* xl = new QLabel;
    Responsive all(xs2, md, nullptr, xl);
    EXPECT_EQ(all.pieceFor(700), xs2);  // small shows the extra-small piece
    EXPECT_EQ(all.pieceFor(800), md);
    EXPECT_EQ(all.pieceFor(1000), md);  // no large piece: medium
    EXPECT_EQ(all.pieceFor(1200), xl);
}

TEST(ResponsiveTest, ShowsThePieceOfItsOwnWidthWhenResized) {
    auto* xs = new QLabel(QStringLiteral("xs"));
    auto* lg = new QLabel(QStringLiteral("lg"));
    Responsive responsive(xs, nullptr, lg);
    // The widget is still hidden here; Qt delivers the pending resize event when it is shown, so
    // the large piece is in place before the visibility checks.
    responsive.resize(1000, 300);
    responsive.show();
    EXPECT_TRUE(lg->isVisible());
    EXPECT_FALSE(xs->isVisible());
    // 500 is below 576, so the stack must go back to the extra-small piece and hide the large one.
    responsive.resize(500, 300);
    EXPECT_TRUE(xs->isVisible());
    EXPECT_FALSE(lg->isVisible());
}

TEST(ResponsivePropertyTest, FallbackChainAndTheUnusedMediumClass) {
    const ResponsiveProperty<int> onlySmallAndXl{.extraSmall = std::nullopt, .small = 2,
                                                 .large = std::nullopt, .extraLarge = 4};
    EXPECT_EQ(onlySmallAndXl.valueFor(500), std::nullopt);  // extra small has no fallback
    EXPECT_EQ(onlySmallAndXl.valueFor(600), 2);
    EXPECT_EQ(onlySmallAndXl.valueFor(900), 2);   // medium takes the small value
    EXPECT_EQ(onlySmallAndXl.valueFor(1100), 2);  // large falls back to small
    EXPECT_EQ(onlySmallAndXl.valueFor(1300), 4);

    const ResponsiveProperty<int> onlyXs{.extraSmall = 1};
    // One width per class, from extra small to extra large: a value in the narrowest slot alone
    // serves all five.
    for (double width : {100.0, 700.0, 900.0, 1000.0, 2000.0}) {
        EXPECT_EQ(onlyXs.valueFor(width), 1) << width;
    }
}

// The property measures the window, not the piece it is asked for.
TEST(LayoutManagerTest, TelaGrandeFollowsTheWindowWidth) {
    QMainWindow window;
    auto* child = new QLabel(&window);
    window.setCentralWidget(child);
    // 991 and 992 straddle the limit between medium and large. The window is never shown, which is
    // enough because the lookup reads its width directly rather than waiting for a resize event.
    window.resize(991, 600);
    EXPECT_FALSE(LayoutManager::telaGrande(child));
    window.resize(992, 600);
    EXPECT_TRUE(LayoutManager::telaGrande(child));
    for (int width : {300, 991, 992, 1600}) {
        window.resize(width, 600);
        EXPECT_TRUE(LayoutManager::telaPequena(child)) << width;
    }
}

}  // namespace
