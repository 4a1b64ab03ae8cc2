/*
 * Drives the three confirmation sheets as an operator would and checks what their tasks answer.
 * The tests first register with whenShown what to do once a sheet appears, then await show(),
 * which ends only after the sheet has closed. The form sheet gets two more tests, for its
 * callbacks and for a save that fails once.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QTest>
#include <atomic>

#include "app/shared/components/confirmations/delete_confirmation_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace {

// Clicks near the top left corner of the top dialog, which the dismissed cases count on being
// outside the sheet's content.
void dismissTopRoute() {
    QTest::mouseClick(Navigator::instance().topDialog(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

}  // namespace

using ConfirmationsTest = DialogScreenTest;

TEST_F(ConfirmationsTest, EachSheetAnswersTrueOnlyForItsDestructiveChoice) {
    struct Case {
        const char* name;
        QString key;
        QString choose;  // empty: dismissed
        bool expected;
        std::function<QCoro::Task<bool>(QWidget*)> show;
    };
    const auto form = [](QWidget* p) { return FormConfirmationWidget{}.show(p); };
    const Case cases[] = {
        {"unsaved: cancel", "FormConfirmationWidget", "Cancelar", false, form},
        {"unsaved: discard", "FormConfirmationWidget", "Descartar", true, form},
        {"unsaved: dismissed", "FormConfirmationWidget", "", false, form},
        {"discard: keep editing", "DiscardConfirmationWidget", "Continuar editando", false, DiscardConfirmationWidget::show},
        {"discard: discard", "DiscardConfirmationWidget", "Descartar", true, DiscardConfirmationWidget::show},
        {"discard: dismissed", "DiscardConfirmationWidget", "", false, DiscardConfirmationWidget::show},
        {"delete: cancel", "DeleteConfirmationWidget", "Cancelar", false, DeleteConfirmationWidget::show},
        {"delete: delete", "DeleteConfirmationWidget", "Deletar", true, DeleteConfirmationWidget::show},
        {"delete: dismissed", "DeleteConfirmationWidget", "", false, DeleteConfirmationWidget::show},
    };
    for (const Case& c : cases) {
        // Set before show() is awaited, as the await below does not return until this has closed
        // the sheet.
        ScreenTest::whenShown(c.key, [&](QWidget*) {
            if (c.choose.isEmpty()) {
                dismissTopRoute();
            } else {
                ScreenTest::click(ScreenTest::findButton(c.choose));
            }
        });
        EXPECT_EQ(ScreenTest::await(c.show(page())), c.expected) << c.name;
        // A closed sheet must also be gone from the navigator, so that the next case starts
        // without a dialog.
        EXPECT_EQ(Navigator::instance().topDialog(), nullptr) << c.name;
    }
}

TEST_F(ConfirmationsTest, UnsavedChangesRunTheCallersActions) {
    int cancelled = 0;
    int discarded = 0;
    FormConfirmationWidget sheet;
    sheet.onCancel = [&cancelled] { ++cancelled; };
    sheet.onDiscard = [&discarded] { ++discarded; };
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [](QWidget*) {
        // showSave stays false here, so the save choice must not be offered.
        EXPECT_EQ(ScreenTest::findButton(QStringLiteral("Salvar")), nullptr);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Cancelar")));
    });
    EXPECT_FALSE(ScreenTest::await(sheet.show(page())));
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    EXPECT_TRUE(ScreenTest::await(sheet.show(page())));
    // One run of each callback over two sheets shows that neither choice calls the other's.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(discarded, 1);
}

TEST_F(ConfirmationsTest, SaveRunsUnderTheLoadingDialogAndAFailureKeepsTheSheetOpen) {
    // Atomic because onSave counts on a worker thread while the wait below reads it on the
    // user-interface thread.
    std::atomic<int> attempts = 0;
    FormConfirmationWidget sheet;
    sheet.showSave = true;
    sheet.onSave = [&attempts] {
        // The first attempt fails and the second goes through.
        if (++attempts == 1) throw AppException(QStringLiteral("Falha ao salvar."));
    };
    bool openAfterFailure = false;
    bool errorShown = false;
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Salvar")));
        // The save runs under its loading dialog; the sheet is asked again once it failed.
        ASSERT_TRUE(ScreenTest::waitFor(
            [&] { return attempts == 1 && ScreenTest::find(QStringLiteral("LoadingDialog")) == nullptr; }));
        // Looked up only after the loading dialog is gone, when the failed save should have left
        // the sheet where it was.
        openAfterFailure = ScreenTest::find(QStringLiteral("FormConfirmationWidget")) != nullptr;
        errorShown = ScreenTest::find(QStringLiteral("dialog error")) != nullptr;
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Salvar")));
    });
    // A successful save closes the sheet without an answer, so show() gives false, as for a
    // cancel.
    EXPECT_FALSE(ScreenTest::await(sheet.show(page())));
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(openAfterFailure);
    EXPECT_FALSE(errorShown);
}
