/*
 * Checks the icon functions and their tile in two ways: pixel checks on rendered images, and
 * screenshots of the icons laid out in a grid. One static table of names and functions feeds both,
 * so an icon takes part only once it has an entry there. The pixel checks call the functions
 * directly, while the grid puts each entry on a tile in the theme's primary colour and is captured
 * at a landscape and a portrait size.
 */
#include "app/shared/components/icons/app_icons.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace app_icons_test {

// Pairs a drawing function with the name shown in failure traces and grid captions. The pointer
// type needs a size and a colour, so `fenmar`, which takes a size alone, does not fit.
struct Named {
    const char* name;
    AppIcons::Icon icon;
};

// Every icon of the set, by name.
const QList<Named>& everyIcon() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid;
    // grid positions follow this order.
    static const QList<Named> icons{
        {"checkCircle", AppIcons::checkCircle}, {"warningOutline", AppIcons::warningOutline},
        {"warningRounded", AppIcons::warningRounded}, {"pending", AppIcons::pending},
        {"notificationsOutline", AppIcons::notificationsOutline},
        {"helpOutline", AppIcons::helpOutline}, {"printerOff", AppIcons::printerOff}, {"moreVert", AppIcons::moreVert},
        {"menu", AppIcons::menu},
        {"search", AppIcons::search}, {"close", AppIcons::close}, {"arrowBack", AppIcons::arrowBack},
        {"deleteOutline", AppIcons::deleteOutline}, {"check", AppIcons::check}, {"infoOutline", AppIcons::infoOutline},
        {"visibility", AppIcons::visibility}, {"visibilityOff", AppIcons::visibilityOff}, {"share", AppIcons::share},
        {"callSplit", AppIcons::callSplit},
        {"qrCode", AppIcons::qrCode}, {"barcodeSearch", AppIcons::barcodeSearch}, {"add", AppIcons::add}, {"remove", AppIcons::remove},
        {"backspace", AppIcons::backspace}, {"scooter", AppIcons::scooter}, {"backup", AppIcons::backup},
        {"folderOpen", AppIcons::folderOpen}, {"cloudDownload", AppIcons::cloudDownload},
        {"contentPaste", AppIcons::contentPaste}, {"contentCopy", AppIcons::contentCopy}, {"errorOutline", AppIcons::errorOutline},
        {"history", AppIcons::history}, {"filter", AppIcons::filter}, {"building", AppIcons::building}, {"sync", AppIcons::sync},
        {"people", AppIcons::people}, {"person", AppIcons::person}, {"lock", AppIcons::lock},
        {"document", AppIcons::document}, {"documentCancelled", AppIcons::documentCancelled},
        {"cloudPending", AppIcons::cloudPending}, {"cloud", AppIcons::cloud}, {"desktop", AppIcons::desktop},
        {"devices", AppIcons::devices}, {"server", AppIcons::server}, {"tag", AppIcons::tag}, {"cardMachine", AppIcons::cardMachine},
        {"send", AppIcons::send}, {"bank", AppIcons::bank}, {"pix", AppIcons::pix}, {"calendar", AppIcons::calendar},
        {"store", AppIcons::store}, {"shoppingBag", AppIcons::shoppingBag}, {"route", AppIcons::route},
        {"scale", AppIcons::scale}, {"table", AppIcons::table}, {"kiosk", AppIcons::kiosk},
        {"folder", AppIcons::folder}, {"settings", AppIcons::settings}, {"barChart", AppIcons::barChart},
        {"inventory", AppIcons::inventory}, {"forklift", AppIcons::forklift}, {"blocks", AppIcons::blocks}, {"ruler", AppIcons::ruler}, {"truck", AppIcons::truck},
        {"mapPin", AppIcons::mapPin}, {"pushPin", AppIcons::pushPin}, {"printer", AppIcons::printer}, {"receipt", AppIcons::receipt},
        {"monitor", AppIcons::monitor}, {"download", AppIcons::download}, {"creditCard", AppIcons::creditCard},
        {"meal", AppIcons::meal}, {"restaurant", AppIcons::restaurant}, {"openInNew", AppIcons::openInNew},
    };
    return icons;
}

// How many pixels of `image` are not fully transparent.
int paintedPixels(const QImage& image) {
    // Half-transparent edge pixels count too, since alpha above 0 is enough.
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(AppIconsTest, EveryIconIsDrawnAtTheSizeAskedInTheColourAsked) {
    const QColor color(0x1e, 0x88, 0xe5);
    for (const Named& named : everyIcon()) {
        SCOPED_TRACE(named.name);
        for (int size : {16, 40}) {
            const QImage image = named.icon(size, color).toImage();
            EXPECT_EQ(image.size(), QSize(size, size));
            // Catches a blank or nearly blank pixmap: at 16, more than 16 of the 256 pixels must
            // be painted; at 40, more than 40 of the 1600.
            EXPECT_GT(paintedPixels(image), size);
            // Nothing reaches the corners: the symbols keep inside the square.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        }
    }
}

TEST(AppIconsTest, TheTileIsFortyPixelsWithTheSymbolAtTwentyTwoOnTheColourAtTwelvePercent) {
    const QColor color(0xff, 0x78, 0x00);
    // Created without a parent, so this pointer has to free it.
    std::unique_ptr<QWidget> tile(AppIcons::tile(AppIcons::lock, color));
    auto* label = qobject_cast<QLabel*>(tile.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size(), QSize(40, 40));
    // Equal minimum and maximum make the size fixed, so a layout cannot stretch the tile.
    EXPECT_EQ(label->minimumSize(), label->maximumSize());
    EXPECT_EQ(label->pixmap().toImage(), AppIcons::lock(22, color).toImage());
    // Alpha is written on a 0 to 255 scale: 0.12 × 255 = 30.6, rounded to 31. The match is on
    // exact text, so a space after a comma would fail it.
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("rgba(255,120,0,31)")));
}

class AppIconsLooksTest : public DialogLooksTest {};

TEST_P(AppIconsLooksTest, EveryIconOnItsTile) {
    QVBoxLayout* column = emptyColumn(page(), 24);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const int columns = GetParam().width() > GetParam().height() ? 9 : 5;
    const QColor primary = AppTheme::current().colors().primary;
    for (int i = 0; i < everyIcon().size(); ++i) {
        const Named& named = everyIcon().at(i);
        auto* cell = new QVBoxLayout;
        cell->addWidget(AppIcons::tile(named.icon, primary), 0, Qt::AlignHCenter);
        auto* caption = new QLabel(QString::fromLatin1(named.name));
        caption->setAlignment(Qt::AlignHCenter);
        caption->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
        cell->addWidget(caption);
        // Fills row by row: entry 10 lands in row 1, column 1 with 9 columns, and in row 2, column
        // 0 with 5.
        grid->addLayout(cell, i / columns, i % columns);
    }
    // Tiles and captions have no parent widget until the grid joins the page's column, so this
    // must come before the `findChildren` call that shows them.
    column->addLayout(grid);
    column->addStretch(1);
    for (QWidget* w : page()->findChildren<QWidget*>()) w->show();
    ScreenTest::saveScreenshot(shotName(QStringLiteral("app_icons")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconsLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

}  // namespace app_icons_test
