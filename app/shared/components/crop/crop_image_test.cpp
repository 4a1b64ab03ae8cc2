/*
 * Checks the crop modes and the compression directly on CropImageStore, then the whole crop page
 * through its buttons, keys and dialogs. The page tests share a fixture that writes three pictures
 * to a temporary folder and replaces the file picker with one that answers from a list. Their
 * steps are registered with whenShown and run while the test awaits CropImageWidget::open, so each
 * path through them has to end with the page closing. What the steps see is kept in local
 * variables and checked after the await.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/flow_testing.h"
#include "testing/png_bytes.h"

namespace {

// A picture that does not compress away: blocks of random colour.
QImage busyPicture(int width, int height, int block = 6) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Seeded from the size alone, so a given size yields the same picture, and so the same weight,
    // on every run.
    QRandomGenerator random(width * 7919 + height);
    // Blocks that overrun the edge are clipped: at 500 wide the last column starts at 498 and is 2
    // wide.
    for (int y = 0; y < height; y += block) {
        for (int x = 0; x < width; x += block) painter.fillRect(x, y, block, block, QColor::fromRgb(random.generate()));
    }
    return image;
}

// Decodes the bytes, so the checks measure the picture that would really be stored.
QSize sizeOf(const QByteArray& bytes) { return QImage::fromData(bytes).size(); }

}  // namespace

// Pins each mode's stored number, label and ratio. The ratio is not the one the label reads:
// "16.9" gives 4.0 and "7.5" gives 16 / 9. The numbers must also lead back to their modes through
// getByValue.
TEST(CropModes, ButtonsGiveTheRatiosTheScreensAlwaysHad) {
    const std::tuple<EnumCropImage, int, QString, std::optional<double>, bool> cases[] = {
        {EnumCropImage::crop_7_5, 0, "7.5", 16.0 / 9.0, false},
        {EnumCropImage::crop_16_9, 1, "16.9", 4.0, false},
        {EnumCropImage::crop_5_4, 2, "5.4", 4.0 / 3.0, false},
        {EnumCropImage::crop_square, 3, "1.1", 1.0, false},
        {EnumCropImage::circulo, 4, "Circulo", 4.0, true},  // keeps the ratio it had
        {EnumCropImage::livre, 5, "Livre", std::nullopt, false},
        {EnumCropImage::crop_8_16, 6, "8.16", 0.5, false},
        {EnumCropImage::crop_capa, 7, "16.4", 4.0, false},
    };
    // The store does not decode its bytes on construction, so any bytes will do to test the modes.
    CropImageStore store(QByteArray("x"));
    for (const auto& [mode, stored, label, ratio, circle] : cases) {
        EXPECT_EQ(static_cast<int>(mode), stored);
        EXPECT_EQ(EnumCropImageValues::getByValue(stored), mode);
        EXPECT_EQ(EnumCropImageValues::label(mode), label);
        // Every case starts from a ratio of 4.0 and no circle, which is how the circle's expected
        // 4.0 shows that it kept the ratio it found.
        store.setModoCorte(EnumCropImage::crop_16_9);
        store.setModoCorte(mode);
        EXPECT_EQ(store.cropSettings().aspectRatio, ratio) << label.toStdString();
        EXPECT_EQ(store.cropSettings().circle, circle) << label.toStdString();
    }
    // One past the highest stored number, 7, belongs to no mode.
    EXPECT_EQ(EnumCropImageValues::getByValue(8), std::nullopt);
}

// Walks the size limits of both kinds of mode. A cover is returned as it is below 120 KB and
// shrunk to 1600, the others below 25 KB and to 600. A cover that can't be decoded comes back
// unchanged, whereas another mode throws.
TEST(CropCompression, ShrinksByModeAndLeavesSmallPicturesAlone) {
    struct Case {
        const char* name;
        QByteArray picture;
        EnumCropImage mode;
        QSize expected;  // invalid: returned byte for byte
    };
    // With blocks of one pixel nearly nothing compresses, so the weight follows from the size: 80
    // * 80 * 3 is 19200 bytes, under 25 KB, and 120 * 120 * 3 is 43200, between the two limits.
    const QByteArray small = pngBytes(busyPicture(80, 80, 1));
    const QByteArray smallCover = pngBytes(busyPicture(120, 120, 1));
    const Case cases[] = {
        {"under 25 KB", small, EnumCropImage::livre, QSize()},
        {"wide", pngBytes(busyPicture(2000, 1000)), EnumCropImage::livre, QSize(600, 300)},
        {"tall", pngBytes(busyPicture(500, 900)), EnumCropImage::crop_8_16, QSize(333, 600)},
        {"small but heavy is re-encoded at its size", pngBytes(busyPicture(300, 200, 1)), EnumCropImage::circulo,
         QSize(300, 200)},
        {"cover under 120 KB", smallCover, EnumCropImage::crop_capa, QSize()},
        {"cover within 1600", pngBytes(busyPicture(1500, 400)), EnumCropImage::crop_capa, QSize(1500, 400)},
        {"cover too wide", pngBytes(busyPicture(3200, 800)), EnumCropImage::crop_capa, QSize(1600, 400)},
        {"cover too tall", pngBytes(busyPicture(800, 2000)), EnumCropImage::crop_capa, QSize(640, 1600)},
        {"cover that can't be decoded", QByteArray(200 * 1024, 'z'), EnumCropImage::crop_capa, QSize()},
    };
    // Guards the pictures themselves: should one land on the wrong side of a limit, its case would
    // no longer test what its name says. The small cover must exceed 25 KB to show that covers
    // have their own limit.
    ASSERT_LT(small.size(), 25 * 1024);
    ASSERT_GE(smallCover.size(), 25 * 1024);
    ASSERT_LT(smallCover.size(), 120 * 1024);
    for (const Case& c : cases) {
        const QByteArray result = CropImageStore::comprimir(c.picture, c.mode);
        if (!c.expected.isValid()) {
            EXPECT_EQ(result, c.picture) << c.name;
            continue;
        }
        EXPECT_TRUE(result.startsWith("\x89PNG")) << c.name;
        EXPECT_EQ(sizeOf(result), c.expected) << c.name;
    }
    // The picture decoded already is the one compressed: the bytes are only weighed.
    const QByteArray heavy = pngBytes(busyPicture(3200, 800));
    // The bytes hold 3200 by 800 and would give 1600 by 400; getting 1000 by 250 shows that the
    // decoded picture was the one encoded.
    EXPECT_EQ(sizeOf(CropImageStore::comprimir(heavy, EnumCropImage::crop_capa, busyPicture(1000, 250))), QSize(1000, 250));
    try {
        // 30 KB is past the limit below which bytes are returned unread, so this one has to be
        // decoded and fails.
        CropImageStore::comprimir(QByteArray(30 * 1024, 'z'), EnumCropImage::livre);
        FAIL() << "an undecodable picture must fail";
    } catch (const AppException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Erro ao decodificar a imagem."));
    }
}

// The fixture for the page tests: the picture files, picker options that record what they were
// asked, and helpers that find, press and answer by object name or caption.
class CropPageTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        // One wide, one tall and one square picture, each with a side over 600, so that a save
        // shrinks them to 600 by 400, 300 by 600 and 600 by 600.
        for (const auto& [name, size] : {std::pair{"a.png", QSize(900, 600)}, std::pair{"b.png", QSize(400, 800)},
                                          std::pair{"c.png", QSize(640, 640)}}) {
            const QString path = QDir(folder.path()).filePath(QString::fromUtf8(name));
            busyPicture(size.width(), size.height()).save(path);
            files << path;
        }
    }

    // The callbacks write to the fixture through this, so the options must not outlive the test.
    // The picker answers at once with the given list; an empty list plays a cancelled picker.
    CropImageOptions options(QStringList picked) {
        CropImageOptions o;
        o.multiple = true;
        o.onCount = [this](int n) { counted = n; };
        o.pickFiles = [this, picked](QString title, QStringList extensions, bool multiple) -> QCoro::Task<QStringList> {
            pickerTitle = title;
            pickerExtensions = extensions;
            pickerMultiple = multiple;
            co_return QStringList(picked);
        };
        return o;
    }

    static CropImageWidget* pageShown() { return ScreenTest::find<CropImageWidget>(QStringLiteral("CropImageWidget")); }
    // False also when the page is not there, so it can be waited on while the page is still
    // opening or already closed.
    static bool ready() {
        CropImageWidget* crop = pageShown();
        return crop && crop->controller().status() == CropView::Status::ready;
    }
    // Buttons and thumbnails are redrawn after each change and show on a later turn of the event
    // loop, later still on a busy machine.
    static void press(const QString& key) {
        // A failed assertion returns from press alone; the calling step goes on without the click.
        ASSERT_TRUE(ScreenTest::waitFor([&key] { return ScreenTest::find(key) != nullptr; })) << key.toStdString();
        ScreenTest::click(ScreenTest::find(key));
    }
    static void tap(int index) { press(QStringLiteral("Thumb %1").arg(index)); }
    // Only registers the reply and returns, so it has to be called before the step that brings the
    // dialog up.
    static void answer(const QString& key, const QString& caption) {
        ScreenTest::whenShown(key, [caption](QWidget*) { ScreenTest::click(ScreenTest::findButton(caption)); });
    }

    TempFolder folder;
    QStringList files;
    // Stays -1 until onCount runs, which tells "not called" from a count of zero.
    int counted = -1;
    QString pickerTitle;
    QStringList pickerExtensions;
    bool pickerMultiple = false;
};

// An empty answer from the picker must close the page with no result and without calling onCount.
// The same run checks the title, the extensions and the multiple flag that the page hands to the
// picker.
TEST_F(CropPageTest, ACancelledPickerClosesThePageWithNothing) {
    EXPECT_EQ(ScreenTest::await(CropImageWidget::open(options({}))), std::nullopt);
    EXPECT_EQ(pickerTitle, QStringLiteral("Selecione o arquivo"));
    EXPECT_EQ(pickerExtensions, (QStringList{"bmp", "jpeg", "jpg", "png", "webp"}));
    EXPECT_TRUE(pickerMultiple);
    EXPECT_EQ(counted, -1);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

// A file that is no picture, among pictures, is refused before any editor opens on it: the
// page shows why and closes with nothing, in every mode.
TEST_F(CropPageTest, AFileThatIsNoPictureClosesThePageWithItsMessage) {
    // Named like a picture but filled with 200 KB of one letter. In cover mode comprimir would
    // hand such bytes back unchanged, so the refusal has to come from the page before it
    // compresses.
    const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200 * 1024, 'x'));
    file.close();
    for (const std::optional<EnumCropImage> mode : {std::optional<EnumCropImage>(), std::optional(EnumCropImage::crop_capa),
                                                     std::optional(EnumCropImage::circulo)}) {
        QString shown;
        bool editor = false;
        // The labels are read and the editor looked for before OK is clicked, while the message is
        // still up.
        ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&](QWidget* dialog) {
            for (const QLabel* l : dialog->findChildren<QLabel*>()) shown += l->text();
            editor = ScreenTest::find(QStringLiteral("CropView")) != nullptr;
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
        });
        // A good picture comes first, to show that a single broken one refuses the whole pick.
        CropImageOptions o = options({files[0], broken});
        o.fixedMode = mode;
        EXPECT_EQ(ScreenTest::await(CropImageWidget::open(o)), std::nullopt);
        EXPECT_TRUE(shown.contains(QStringLiteral("Erro ao decodificar a imagem."))) << shown.toStdString();
        EXPECT_FALSE(editor);
        EXPECT_FALSE(pageShown());
    }
}

// Follows one picture through a cut, a revert and a second cut, then saves all three. The flags
// below start at the opposite of what is expected, so steps that don't run to the end make the
// test fail.
TEST_F(CropPageTest, CutRevertAndSaveHandBackEveryPicture) {
    bool cutEnabledBeforeReady = true;
    bool revertAfterCut = false;
    bool revertAfterRevert = true;
    bool tempLeftBehind = true;
    ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
        CropImageWidget* crop = pageShown();
        // Turns true only if the cut button is enabled while the view is still loading; a view
        // that is ready already leaves it false.
        cutEnabledBeforeReady = ScreenTest::find(QStringLiteral("Btn cortar"))->isEnabled() && !ready();
        ASSERT_TRUE(ScreenTest::waitFor(ready));
        EXPECT_EQ(crop->controller().indiceSelecionado(), 0);
        auto* view = ScreenTest::find<CropView>(QStringLiteral("CropView"));
        // The rectangle is in the picture's own pixels: 300 by 200 here gives a cut of 300 by 200
        // below.
        view->setCropRect(QRectF(100, 100, 300, 200));
        press(QStringLiteral("Btn cortar"));
        // Changed bytes alone are not enough: the view has to be ready with the new picture before
        // the next step.
        EXPECT_TRUE(ScreenTest::waitFor([crop] { return crop->controller().images()[0]->imagemAlterada() && ready(); }));
        revertAfterCut = ScreenTest::find(QStringLiteral("Btn reverter"))->isEnabled();
        EXPECT_EQ(sizeOf(crop->controller().images()[0]->imagemCortada()), QSize(300, 200));
        // The cut must leave no crop_ file of its own in the temporary directory once it is done.
        tempLeftBehind = !QDir(getCustomTemporaryDirectory()).entryList({"crop_*"}, QDir::Files).isEmpty();
        press(QStringLiteral("Btn reverter"));
        revertAfterRevert = ScreenTest::find(QStringLiteral("Btn reverter"))->isEnabled();
        ASSERT_TRUE(ScreenTest::waitFor(ready));
        // Another size than the first cut's, so that the saved picture tells which of the two was
        // kept.
        ScreenTest::find<CropView>(QStringLiteral("CropView"))->setCropRect(QRectF(0, 0, 450, 300));
        press(QStringLiteral("Btn cortar"));  // after revert: cut again
        EXPECT_TRUE(ScreenTest::waitFor([crop] { return crop->controller().images()[0]->imagemAlterada() && ready(); }));
        press(QStringLiteral("Btn salvar imagem"));
    });
    const std::optional<QByteArrayList> saved = ScreenTest::await(CropImageWidget::open(options(files)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(counted, 3);
    EXPECT_FALSE(cutEnabledBeforeReady);
    EXPECT_TRUE(revertAfterCut);
    EXPECT_FALSE(revertAfterRevert);
    EXPECT_FALSE(tempLeftBehind);
    ASSERT_EQ(saved->size(), 3);
    EXPECT_EQ(sizeOf((*saved)[0]), QSize(450, 300));  // the second cut
    // The uncut pictures are shrunk on saving, from 400 by 800 and 640 by 640, while the cut one
    // above is within 600 and keeps its size.
    EXPECT_EQ(sizeOf((*saved)[1]), QSize(300, 600));
    EXPECT_EQ(sizeOf((*saved)[2]), QSize(600, 600));
}

// A cut and the save's compression run off the page's thread, and their end comes back through
// the event loop: until then the page is busy. Leaving neither asks (the sheet's save would hand
// back the picture before its cut, and the page's own close would then take the sheet instead
// of the page) nor saves; a mode chosen meanwhile drops the cut, and the page is free again.
TEST_F(CropPageTest, WhileACutOrTheSaveRunsThePageWaitsForIt) {
    // What keeps the page busy and what the operator does meanwhile.
    enum class Busy { cutThenLeave, cutThenMode, saveThenLeave };
    struct Case {
        const char* name;
        Busy busy;
        QSize saved;
    };
    // The sizes tell what became of the cut: 450 by 300 is the cut itself, while 600 by 400 is the
    // whole 900 by 600 picture shrunk, the cut having been dropped.
    const Case cases[] = {
        {"leaving while cutting", Busy::cutThenLeave, QSize(450, 300)},
        {"a mode while cutting", Busy::cutThenMode, QSize(600, 400)},
        {"leaving while saving", Busy::saveThenLeave, QSize(450, 300)},
    };
    for (const Case& c : cases) {
        bool asked = false;
        bool saveOffered = true;
        bool savedWhileCutting = false;
        ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
            CropImageWidget* crop = pageShown();
            ASSERT_TRUE(ScreenTest::waitFor(ready));
            ScreenTest::find<CropView>(QStringLiteral("CropView"))->setCropRect(QRectF(0, 0, 450, 300));
            // Here the cut is finished first, so that the save is the only thing running when
            // Escape is pressed.
            if (c.busy == Busy::saveThenLeave) {
                press(QStringLiteral("Btn cortar"));
                ASSERT_TRUE(ScreenTest::waitFor([crop] { return crop->controller().images()[0]->imagemAlterada() && ready(); }));
                crop->salvar();
            } else {
                // Called directly and not through press, which would turn the event loop: the next
                // lines have to run before the cut's end can come back.
                crop->cortar();
                saveOffered = ScreenTest::find(QStringLiteral("Btn salvar imagem"))->isEnabled();
                crop->salvar();
                // A save that started in spite of the cut would have set loading.
                savedWhileCutting = crop->controller().loading();
                // Such a save closes the page by itself, so the steps stop here and the check
                // after the await reports it.
                if (savedWhileCutting) return;
            }
            if (c.busy == Busy::cutThenMode) {
                ScreenTest::click(ScreenTest::find(QStringLiteral("Crop Livre")));
            } else {
                QTest::keyClick(crop, Qt::Key_Escape);
                // The page is not counted as a dialog, so a top dialog at this point is the
                // question that must not be asked.
                asked = Navigator::instance().topDialog() != nullptr;
                if (asked) {
                    // Answered even though it is a failure, so that the page closes and the await
                    // can end.
                    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
                    return;
                }
            }
            // The running save closes the page; there is nothing left to press.
            if (c.busy == Busy::saveThenLeave) return;
            // Escape must not have closed the page during the cut, and it has to become usable
            // again before it can be saved.
            ASSERT_TRUE(ScreenTest::waitFor([crop] { return ready() && !crop->controller().isCropping(); }))
                << c.name << ": the page stays busy";
            press(QStringLiteral("Btn salvar imagem"));
        });
        const std::optional<QByteArrayList> saved = ScreenTest::await(CropImageWidget::open(options({files[0]})));
        EXPECT_FALSE(asked) << c.name;
        EXPECT_FALSE(savedWhileCutting) << c.name;
        // saveOffered is read only in the two cutting cases; in the saving one it keeps its
        // initial true.
        if (c.busy != Busy::saveThenLeave) EXPECT_FALSE(saveOffered) << c.name;
        ASSERT_TRUE(saved) << c.name;
        ASSERT_EQ(saved->size(), 1) << c.name;
        EXPECT_EQ(sizeOf(saved->first()), c.saved) << c.name;
    }
}

// Taps the third thumbnail three times after moving the cut rectangle. The first tap is refused
// and keeps picture 0, the second discards the move and selects picture 2, and the third, on the
// picture already selected, offers to delete it. With 2 gone from the end, picture 1 becomes the
// selected one.
TEST_F(CropPageTest, SwitchingAfterAMoveAsksAndDeletingTheLastSelectsThePrevious) {
    QString question;
    int afterRefusal = -1;
    int afterDelete = -1;
    int left = -1;
    ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
        CropImageWidget* crop = pageShown();
        ASSERT_TRUE(ScreenTest::waitFor(ready));
        ScreenTest::find<CropView>(QStringLiteral("CropView"))->setCropRect(QRectF(10, 10, 200, 200));
        // This reply also keeps the question's text, so it is written out instead of using answer.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget*) {
            question = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
        tap(2);
        // Lets the dialog and its consequences finish; read earlier, the index would be the old
        // one even if the refusal were ignored.
        ASSERT_TRUE(ScreenTest::settle());
        afterRefusal = crop->controller().indiceSelecionado();
        answer(QStringLiteral("ConfirmDialog"), QStringLiteral("DESCARTAR"));
        tap(2);
        ASSERT_TRUE(ScreenTest::settle());
        // The same dialog name as before but another question, told apart by the caption of its
        // button.
        answer(QStringLiteral("ConfirmDialog"), QStringLiteral("EXCLUIR"));
        tap(2);
        ASSERT_TRUE(ScreenTest::settle());
        afterDelete = crop->controller().indiceSelecionado();
        left = static_cast<int>(crop->controller().images().size());
        press(QStringLiteral("Btn salvar imagem"));
    });
    const std::optional<QByteArrayList> saved = ScreenTest::await(CropImageWidget::open(options(files)));
    EXPECT_EQ(question, QStringLiteral("Deseja descartar as alterações?"));
    EXPECT_EQ(afterRefusal, 0);
    EXPECT_EQ(afterDelete, 1);
    EXPECT_EQ(left, 2);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 2);
}

// The only picture is selected from the start, so one tap offers its deletion. With no picture
// left the page closes by itself, and nothing has to be pressed to end the await.
TEST_F(CropPageTest, DeletingTheOnlyPictureClosesWithNothing) {
    ScreenTest::whenShown(QStringLiteral("CropView"), [](QWidget*) {
        answer(QStringLiteral("ConfirmDialog"), QStringLiteral("EXCLUIR"));
        tap(0);
    });
    EXPECT_EQ(ScreenTest::await(CropImageWidget::open(options({files[0]}))), std::nullopt);
}

// Presses Escape on an untouched picture, since leaving asks even without a cut, and gives each of
// the three answers in turn. Only the save hands a picture back.
TEST_F(CropPageTest, LeavingAsksAboutUnsavedChanges) {
    struct Case {
        QString choice;
        bool closed;
        int pictures;  // of the result; -1 for none
    };
    const Case cases[] = {{"Cancelar", false, -1}, {"Descartar", true, -1}, {"Salvar", true, 1}};
    for (const Case& c : cases) {
        bool stayed = false;
        ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
            answer(QStringLiteral("FormConfirmationWidget"), c.choice);
            QTest::keyClick(pageShown(), Qt::Key_Escape);
            ASSERT_TRUE(ScreenTest::settle());
            // Of use only for the cancelled case, where the page must still be there.
            stayed = pageShown() != nullptr && !c.closed;
            // After a cancel the page is still open, so it is saved to let the await end.
            if (!c.closed) press(QStringLiteral("Btn salvar imagem"));
        });
        const std::optional<QByteArrayList> result = ScreenTest::await(CropImageWidget::open(options({files[1]})));
        if (c.closed) {
            // No result becomes -1, which keeps it apart from an empty list of pictures.
            EXPECT_EQ(result ? static_cast<int>(result->size()) : -1, c.pictures) << c.choice.toStdString();
        } else {
            EXPECT_TRUE(stayed);
        }
    }
}

// Compares the names and the order of the mode buttons for each fixed mode. Without one, seven are
// offered and the cover's "Crop 16.4" is not among them; fixed to crop_square, the page shows
// none.
TEST_F(CropPageTest, AFixedModeOffersOnlyItsButton) {
    struct Case {
        std::optional<EnumCropImage> fixed;
        QStringList buttons;
    };
    const Case cases[] = {
        {std::nullopt, {"Crop 8.16", "Crop 7.5", "Crop 16.9", "Crop 5.4", "Crop 1.1", "Crop Circulo", "Crop Livre"}},
        {EnumCropImage::crop_capa, {"Crop 16.4"}},
        {EnumCropImage::circulo, {"Crop Circulo"}},
        {EnumCropImage::crop_square, {}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        bool circleAfterPress = false;
        ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
            const auto modeButtons = [] {
                QList<QWidget*> buttons;
                for (QWidget* w : pageShown()->findChildren<QWidget*>()) {
                    // A button of an earlier rebuild is hidden until its deletion.
                    const bool discarded = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
                    // The space in the prefix keeps out CropView and the page's other names that
                    // begin with Crop.
                    if (w->objectName().startsWith(QStringLiteral("Crop ")) && !discarded) buttons << w;
                }
                return buttons;
            };
            // The buttons are made with the view but show on a later turn of the event loop.
            ASSERT_TRUE(ScreenTest::waitFor([&modeButtons] {
                // Collected anew on each try, as a rebuild may have replaced the buttons. With
                // none at all, as for crop_square, the condition holds at once.
                const QList<QWidget*> buttons = modeButtons();
                return std::all_of(buttons.begin(), buttons.end(), [](QWidget* w) { return w->isVisibleTo(pageShown()); });
            }));
            for (QWidget* w : modeButtons()) shown << w->objectName();
            CropImageStore* image = pageShown()->controller().imagemSelecionado();
            // A fixed mode is not applied by itself: the picture starts as livre until the mode's
            // button is pressed.
            EXPECT_TRUE(image->isLivre());
            if (c.fixed == EnumCropImage::circulo) {
                press(QStringLiteral("Crop Circulo"));
                circleAfterPress = pageShown()->controller().imagemSelecionado()->isCircleUi();
            }
            press(QStringLiteral("Btn salvar imagem"));
        });
        CropImageOptions o = options({files[2]});
        o.fixedMode = c.fixed;
        ScreenTest::await(CropImageWidget::open(o));
        EXPECT_EQ(shown, c.buttons);
        // For the other cases the button is not pressed and the flag stays false, as the
        // comparison expects.
        EXPECT_EQ(circleAfterPress, c.fixed == EnumCropImage::circulo);
    }
}

// The bar's back button must ask the same question as Escape, and discarding must close the page
// with no result. On the way, the page is captured in a wide and in a portrait window.
TEST_F(CropPageTest, TheBarsBackButtonAsksBeforeLeavingToo) {
    bool asked = false;
    ScreenTest::whenShown(QStringLiteral("CropView"), [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor(ready));
        ScreenTest::saveScreenshot(QStringLiteral("crop_imagem_1366x768"));
        ScreenTest::showAt(&window(), ScreenTest::kPortrait);
        // The view is waited for again because the window has just changed its shape.
        ASSERT_TRUE(ScreenTest::waitFor(ready));
        ScreenTest::saveScreenshot(QStringLiteral("crop_imagem_portrait"));
        // Registered before the back button is pressed, as the question appears in answer to that
        // press.
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&asked](QWidget*) {
            asked = true;
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
        });
        press(QStringLiteral("AppBarBack"));
    });
    EXPECT_EQ(ScreenTest::await(CropImageWidget::open(options(files))), std::nullopt);
    EXPECT_TRUE(asked);
}
