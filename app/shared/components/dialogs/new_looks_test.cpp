/*
 * Opens dialogs, sheets and pages one after another and checks that a screenshot of each has the
 * window size the test runs with. A table pairs the key to wait for with a function that opens the
 * widget and blocks until it closes. The loop therefore registers its callback first; that
 * callback takes the picture and closes the route, which lets the opener return. The snack bar and
 * the error page do not block, so they are shown and captured in sequence after the loop.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/dialogs/app_updating_dialog.h"
#include "app/shared/components/dialogs/informar_quantidade_dialog.h"
#include "app/shared/components/dialogs/share/choose_share_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/snackbar/snack_bar_notification.h"
#include "app/shared/components/status/error_build_widget.h"
#include "app/shared/plugins/share_plugin.h"
#include "testing/flow_testing.h"

namespace {

QWidget* itemSummary() {
    auto* box = new QLabel(QStringLiteral("Refrigerante cola 2 L\nR$ 9,90 un."));
    box->setStyleSheet(QStringLiteral("font-size: 15px; color: #3c4043;"));
    return box;
}

// Answers each share request with no response, so the error page gets the plugin it requires
// without a share taking place.
class NoShare : public SharePlugin {
public:
    std::optional<SharePluginResponse> shareFiles(const QStringList&, const QString&,
                                                  std::optional<EnumSharingMode>) override {
        return std::nullopt;
    }
};

}  // namespace

// The entry dialogs, sheets, notices and pages as the operator sees them, at both counter sizes.
TEST_P(DialogLooksTest, EntryDialogsSheetsAndPagesFitTheWindow) {
    // Declared ahead of the table because the crop entry reads the picture from this folder while
    // the loop runs.
    TempFolder pictures;
    const QString picture = QDir(pictures.path()).filePath(QStringLiteral("produto.png"));
    {
        QImage image(1200, 800, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 800);
        sky.setColorAt(0, QColor(0xff, 0xb3, 0x47));
        sky.setColorAt(1, QColor(0xd8, 0x4a, 0x1b));
        p.fillRect(image.rect(), sky);
        p.setBrush(QColor(0x2e, 0x7d, 0x32));
        p.setPen(Qt::NoPen);
        // Centre (600, 460) with radii 260 and 220 spans x 340 to 860 and y 240 to 680, well
        // inside the 1200 by 800 image.
        p.drawEllipse(QPoint(600, 460), 260, 220);
        image.save(picture);
    }
    // Shared by reference between the dialog that listens and the step that emits, so it has to
    // outlive both.
    AppUpdatingProgress progress;

    struct Look {
        const char* name;
        QString key;
        std::function<void(QWidget* page)> open;
        // Runs once the widget is shown and before its picture; may be empty. The updating dialog
        // needs it because progress is emitted to a dialog that already exists: 635 of 1024 is
        // about 0.62.
        std::function<void()> prepare;
    };
    const std::vector<Look> looks = {
        {"quantidade", "NumericKeyboard",
         [](QWidget* p) {
             InformarQuantidadeOptions o;
             o.child = itemSummary();
             ScreenTest::await(InformarQuantidadeDialog::show(p, 3, 1.25, 1, o));
         },
         {}},
        {"share", "ChooseShareDialog", [](QWidget* p) { ScreenTest::await(ChooseShareDialog::show(p, true)); }, {}},
        {"form_confirmation", "FormConfirmationWidget",
         [](QWidget* p) {
             // Can live on the stack because the await below returns only after the sheet has
             // ended.
             FormConfirmationWidget sheet;
             sheet.showSave = true;
             sheet.onSave = [] {};
             ScreenTest::await(sheet.show(p));
         },
         {}},
        {"app_updating", "AppUpdatingCard",
         [&progress](QWidget* p) {
             AppUpdatingDialog dialog(p, progress);
             ScreenTest::await(dialog.openRoute());
         },
         [&progress] { emit progress.record({{"progress", 0.62}, {"downloaded", 635}, {"size", 1024}}); }},
        {"crop", "CropView",
         [&picture](QWidget*) {
             CropImageOptions o;
             // Replaces the file chooser and yields the same path twice, so the crop view opens
             // with a list of two pictures.
             o.pickFiles = [&picture](QString, QStringList, bool) -> QCoro::Task<QStringList> {
                 QStringList twice;
                 twice << picture << picture;
                 co_return twice;
             };
             ScreenTest::await(CropImageWidget::open(o));
         },
         {}},
    };
    for (const Look& look : looks) {
        QString saved;
        ScreenTest::whenShown(look.key, [&](QWidget*) {
            if (look.prepare) look.prepare();
            // The condition is never true, so this waits the full 350 ms while events are
            // processed, letting the widget settle before the capture.
            ScreenTest::waitFor([] { return false; }, 350);
            saved = ScreenTest::saveScreenshot(shotName(QStringLiteral("dialog_") + look.name));
            // With no dialog on top, the widget was opened as a page and is popped instead.
            // Skipping both would leave the opener waiting.
            if (DialogRoute* top = Navigator::instance().topDialog()) {
                top->closeRoute();
            } else {
                Navigator::instance().popRoute();
            }
        });
        look.open(page());
        // Still empty if the callback never ran or no file was saved; stopping here avoids
        // comparing the size of an image that was never taken.
        ASSERT_FALSE(saved.isEmpty()) << look.name;
        EXPECT_EQ(QImage(saved).size(), GetParam()) << look.name;
    }

    SnackBarNotification::showSnackBar(QStringLiteral("Pedido #1042 de Ana Souza, R$ 58,90"), 60000, {},
                                       QStringLiteral("Novo Pedido Recebido"), AppIcons::scooter(32, Qt::black));
    ScreenTest::waitFor([] { return false; }, 650);
    EXPECT_EQ(QImage(ScreenTest::saveScreenshot(shotName(QStringLiteral("snackbar_notification")))).size(), GetParam());

    NoShare share;
    auto* failed = new ErrorBuildWidget(QStringLiteral("falha"), QString(), share);
    window().pushPage(failed, QStringLiteral("falhou"));
    ScreenTest::waitFor([] { return false; }, 50);
    EXPECT_EQ(QImage(ScreenTest::saveScreenshot(shotName(QStringLiteral("error_build_widget")))).size(), GetParam());
}
