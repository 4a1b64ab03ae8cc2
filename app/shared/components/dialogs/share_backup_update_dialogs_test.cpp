/*
 * Drives the share sheet and the updating dialog as an operator would and checks what they answer.
 * Each screen test first registers a callback with whenShown, then awaits the dialog; the callback
 * does the clicking while the await is pending, so registration has to come before the await.
 * Results seen inside the callback are kept in locals and compared after the dialog has closed.
 * The percent text is checked as a plain function, with no screen.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "app/shared/components/dialogs/app_updating_dialog.h"
#include "app/shared/components/dialogs/share/choose_share_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/plugins/share_plugin.h"
#include "testing/flow_testing.h"

using ShareBackupUpdateDialogsTest = DialogScreenTest;

TEST_F(ShareBackupUpdateDialogsTest, ShareSheetOffersTwoOrThreeTargetsAndAnswersTheChosenOne) {
    struct Case {
        bool reduzido;
        QString choose;  // empty: dismissed by a click outside
        std::optional<EnumSharingMode> expected;
        int offered;
    };
    const Case cases[] = {
        {false, "Compartilhar", EnumSharingMode::SO, 2},
        {false, "Link de download", EnumSharingMode::AWS, 2},
        {true, "Link de download (Backup reduzido)", EnumSharingMode::AWS_SEM_COMPACTAR, 3},
        {false, "", std::nullopt, 2},
    };
    for (const Case& c : cases) {
        // Starts again at zero for each case, and the callback counts the labels it finds before
        // it clicks, because the click closes the sheet.
        int offered = 0;
        ScreenTest::whenShown(QStringLiteral("ChooseShareDialog"), [&](QWidget*) {
            for (const char* label : {"Compartilhar", "Link de download", "Link de download (Backup reduzido)"}) {
                if (ScreenTest::find(QString::fromUtf8(label))) ++offered;
            }
            if (c.choose.isEmpty()) {
                // Dismissal is a click near the top left corner of the dialog's route, at (5, 5),
                // which must answer nullopt and not one of the modes.
                DialogRoute* route = Navigator::instance().topDialog();
                QTest::mouseClick(route, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            } else {
                ScreenTest::click(ScreenTest::find(c.choose));
            }
        });
        EXPECT_EQ(ScreenTest::await(ChooseShareDialog::show(page(), c.reduzido)), c.expected) << c.choose.toStdString();
        EXPECT_EQ(offered, c.offered) << c.choose.toStdString();
    }
}

TEST_F(ShareBackupUpdateDialogsTest, ShareAdapterAsksWithTheSheet) {
    ShareEnvironment environment;
    ChooseShareDialog::install(environment);
    // Both hooks must be filled before the test goes on: askMode is called below, and calling an
    // empty std::function throws.
    ASSERT_TRUE(environment.askMode);
    ASSERT_TRUE(environment.showOpenFile);
    ScreenTest::whenShown(QStringLiteral("Link de download"), [](QWidget* item) { ScreenTest::click(item); });
    EXPECT_EQ(ScreenTest::await(environment.askMode()), std::optional<EnumSharingMode>(EnumSharingMode::AWS));
}

TEST(AppUpdatingPercent, RoundsTheDownloadedShareAndStaysAtZeroWithoutATotal) {
    // The share is rounded to the nearest whole percent: 1 of 3 is 33.3 and gives "33%", 2 of 3 is
    // 66.7 and gives "67%". A size of 0 or -1 stands for no usable total and must give "0%" even
    // with 500 downloaded.
    const std::tuple<qint64, qint64, QString> cases[] = {
        {512, 1024, "50%"}, {0, 1024, "0%"}, {1024, 1024, "100%"}, {1, 3, "33%"}, {2, 3, "67%"},
        {0, 0, "0%"}, {500, 0, "0%"}, {500, -1, "0%"},
    };
    for (const auto& [downloaded, size, expected] : cases) {
        EXPECT_EQ(AppUpdatingDialog::percentText(downloaded, size), expected) << downloaded << "/" << size;
    }
}

TEST_F(ShareBackupUpdateDialogsTest, UpdatingDialogFollowsTheProgressAndCannotBeDismissed) {
    AppUpdatingProgress progress;
    AppUpdatingDialog dialog(page(), progress);
    QString shown;
    // Starts at a value the bar is not expected to hold, so a callback that never ran cannot pass
    // for the 500 that a progress of 0.5 gives.
    int bar = -1;
    bool stayed = false;
    ScreenTest::whenShown(QStringLiteral("AppUpdatingCard"), [&](QWidget*) {
        emit progress.record({{"progress", 0.5}, {"downloaded", 512}, {"size", 1024}});
        shown = ScreenTest::find<QLabel>(QStringLiteral("AppUpdatingPercent"))->text();
        bar = ScreenTest::find<QProgressBar>(QStringLiteral("AppUpdatingBar"))->value();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stayed = !dialog.isClosed();
        emit progress.failed(QStringLiteral("Falha no download."));
        emit progress.record({{"progress", 0.9}, {"downloaded", 900}, {"size", 1000}});
        // Escape must leave the dialog open, so the test closes the route itself; the await below
        // ends with it.
        dialog.closeRoute();
    });
    ScreenTest::await(dialog.openRoute());
    EXPECT_EQ(shown, QStringLiteral("50%"));
    EXPECT_EQ(bar, 500);
    EXPECT_TRUE(stayed);
    EXPECT_DOUBLE_EQ(dialog.progress(), 0.5);  // nothing arrives after a failure
}
