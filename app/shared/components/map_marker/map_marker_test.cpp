/*
 * Checks the marker in three ways: as pixels, as an animation and as a picture. The paint test
 * renders a still marker into an image and samples points placed relative to badgeRect(). The
 * bounce test pauses the animation and sets its time by hand, so it doesn't depend on the real
 * clock. The last test puts three markers on a page and saves a screenshot for each size the suite
 * is instantiated with.
 */
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QImage>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/map_marker/custom_map_marker.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace {

const QColor kAzul(0x1e, 0x6f, 0xd9);
const QColor kVerde(0x2e, 0x9d, 0x4f);

// Ring and icon share one blue while the pointer is green, so a green pixel in the paint test can
// only come from the pointer.
CustomMapMarker::Options entregador(bool bounce) {
    CustomMapMarker::Options options;
    options.label = QStringLiteral("Entregador");
    options.icon = AppIcons::scooter;
    options.borderColor = kAzul;
    options.pointerColor = kVerde;
    options.iconColor = kAzul;
    options.bounce = bounce;
    return options;
}

// Each channel may differ by up to 11, so kAzul's red of 30 accepts 19 to 41. The alpha limit
// rejects half-covered edge pixels and the untouched transparent background.
bool corProxima(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12 &&
           a.alpha() > 240;
}

}  // namespace

TEST(CustomMapMarkerPaint, BadgeRingIconAndPointerSitWhereTheyBelong) {
    CustomMapMarker marker(entregador(false));
    EXPECT_EQ(marker.toolTip(), QStringLiteral("Entregador"));
    const QRectF badge = marker.badgeRect();
    EXPECT_EQ(badge.size(), QSizeF(40, 40));
    QImage image(marker.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, a pixel the marker never painted
    // could match by chance.
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the area
    // around the badge and pointer.
    marker.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    const int x = static_cast<int>(badge.center().x());
    EXPECT_TRUE(corProxima(image.pixelColor(x, static_cast<int>(badge.top()) + 1), kAzul)) << "ring on top";
    EXPECT_TRUE(corProxima(image.pixelColor(x, static_cast<int>(badge.top()) + 4), Qt::white)) << "badge inside the ring";
    // The pointer hangs centred below the badge, 8 high.
    EXPECT_TRUE(corProxima(image.pixelColor(x, static_cast<int>(badge.bottom()) + 2), kVerde));
    // The badge is 40 wide, so this point lies 10 to the left of its centre: the pointer must be
    // narrower than that just below the badge.
    EXPECT_FALSE(corProxima(image.pixelColor(static_cast<int>(badge.left()) + 10, static_cast<int>(badge.bottom()) + 2), kVerde));
    EXPECT_FALSE(corProxima(image.pixelColor(x, static_cast<int>(badge.bottom()) + 9), kVerde));
    // The icon is drawn in the middle in its colour.
    int iconPixels = 0;
    // The window reaches 12 from the centre, while the badge's sides are 20 away, to keep the
    // ring's blue out of the icon's count.
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
            iconPixels += corProxima(image.pixelColor(x + dx, static_cast<int>(badge.center().y()) + dy), kAzul) ? 1 : 0;
    EXPECT_GT(iconPixels, 20);
}

TEST(CustomMapMarkerBounce, StillWithoutTheFlagAndUpAndDownForEverWithIt) {
    CustomMapMarker still(entregador(false));
    EXPECT_EQ(still.bounceAnimation(), nullptr);
    EXPECT_EQ(still.bounceOffset(), 0);

    CustomMapMarker moving(entregador(true));
    QAbstractAnimation* bounce = moving.bounceAnimation();
    // Ends the test here on null, since the lines below dereference the animation.
    ASSERT_NE(bounce, nullptr);
    EXPECT_EQ(bounce->state(), QAbstractAnimation::Running) << "it starts with the marker";
    EXPECT_EQ(bounce->loopCount(), -1);
    EXPECT_EQ(bounce->duration(), 1600) << "800 ms up and 800 ms down";
    // A running animation would move on between setting the time and reading the offset.
    bounce->pause();
    // 15 % of the badge's 40, eased in and out: half way at the middle of each half.
    const std::pair<int, qreal> samples[] = {{0, 0}, {400, -3}, {800, -6}, {1200, -3}, {1599, 0}};
    // The peak is 0.15 * 40 = 6, negative because up is towards smaller y. The last sample is 1599
    // because in an endless animation 1600 already belongs to the next loop.
    for (const auto& [ms, offset] : samples) {
        bounce->setCurrentTime(ms);
        EXPECT_NEAR(moving.bounceOffset(), offset, 0.05) << ms << " ms";
    }
    bounce->setCurrentTime(100);
    const qreal early = moving.bounceOffset();
    EXPECT_LT(early, 0);
    EXPECT_GT(early, -0.15 * 6) << "slow start of the ease-in-out";
}

class MapMarkerLooksTest : public DialogLooksTest {};

TEST_P(MapMarkerLooksTest, MarkersOfADelivery) {
    QWidget* map = page();
    emptyColumn(map);
    map->setStyleSheet(QStringLiteral("background: #e8eef3;"));
    struct Place {
        const char* label;
        QColor color;
        CustomMapMarker::Icon icon;
        bool bounce;
        QPoint at;
    };
    const Place places[] = {
        {"Empresa", AppTheme::current().colors().primary, AppIcons::checkCircle, false, {300, 250}},
        {"Cliente", kVerde, AppIcons::infoOutline, false, {560, 420}},
        {"Entregador", kAzul, AppIcons::scooter, true, {420, 330}},
    };
    for (const Place& place : places) {
        CustomMapMarker::Options options;
        options.label = QString::fromUtf8(place.label);
        options.icon = place.icon;
        options.borderColor = place.color;
        options.pointerColor = place.color;
        options.iconColor = place.color;
        options.bounce = place.bounce;
        // The map owns the marker, so nothing here deletes it.
        auto* marker = new CustomMapMarker(options, map);
        marker->move(place.at);
        marker->show();
    }
    ScreenTest::saveScreenshot(shotName(QStringLiteral("map_markers")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapMarkerLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
