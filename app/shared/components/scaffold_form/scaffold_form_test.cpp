/*
 * Drives a registration page through clicks and keys and checks what the frame lets reach a fake
 * controller. The fixture's open() builds two fields, pushes the frame and waits for the load; the
 * tests then edit, save, delete or leave, and read counters on the controller and the fixture.
 * Dialogs are answered by watchers registered before the step that brings the dialog up, because
 * that step is followed by a wait for the whole flow. To look at the page during a load or a save,
 * a test holds the fake's work and releases it from a timer or a watcher.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/scaffold_form/testdata/fake_form_controller.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"

namespace {

// The column in open() has a spacing of 0, so this fixed height is what separates the two fields.
// The widget has no parent here; the layout it is added to gives it one.
QWidget* gap() {
    auto* space = new QWidget;
    space->setFixedHeight(15);
    return space;
}

// The text has to match a whole label, and a label that is hidden, itself or through a parent,
// does not count. Answers false when nothing is found under `key`, so a dialog that is already
// gone reads as not showing the text.
bool showsText(const QString& key, const QString& text) {
    QWidget* root = ScreenTest::find(key);
    if (!root) return false;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text) return true;
    }
    return false;
}

}  // namespace

// A customer's registration page in the form frame, pushed over the counter page.
class ScaffoldFormTest : public DialogScreenTest {
protected:
    // The store is static and would carry over into the next test, so it is cleared first, while
    // the base fixture is still standing.
    void TearDown() override {
        BaseCentralizadaState::setStore(nullptr);
        DialogScreenTest::TearDown();
    }

    // Builds new fields and a new frame on each call, so a test can open several pages in turn.
    // Settings on the controller that affect the load have to be made before the call, since the
    // load begins within it. A test that opens more than once also resets the counters it reads.
    ScaffoldForm* open(ScaffoldFormOptions options = {}) {
        // Replaces any `onLoaded` the test passed in. It stands in for a registration page's own
        // filling of the fields and reads the record through the member `controller`, so a
        // controller swapped in before open() is the one used.
        options.onLoaded = [this] {
            ++loaded;
            const FakeFormController::Cliente record = controller->storedRecord();
            nome->setText(record.nome);
            telefone->setText(record.telefone);
        };
        // A test with its own `onBack` keeps it, and `backs` then stays as it was.
        if (!options.onBack) options.onBack = [this] { ++backs; };
        // A field hands its text to the controller's `edited` record through `onSaved`, when the
        // form is saved and not while typing. The name is required and the telephone is not, so
        // clearing the name is how the tests make validation fail.
        nome = new TextFormFieldWidget({.label = QStringLiteral("Nome"), .required = true,
                                        .onSaved = [this](const QString& text) { controller->edited.nome = text; },
                                        .key = QStringLiteral("TextForm nome")});
        telefone = new TextFormFieldWidget({.label = QStringLiteral("Telefone"),
                                            .onSaved = [this](const QString& text) { controller->edited.telefone = text; },
                                            .key = QStringLiteral("TextForm telefone")});
        // As the registration pages do: the fields on a centred card on wide screens.
        auto* fields = new QWidget;
        auto* column = new QVBoxLayout(fields);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The order of the list is the order on screen. The layout gives the pieces `fields` as
        // their parent, so they live and go with the card.
        for (QWidget* piece : QList<QWidget*>{nome, gap(), telefone}) column->addWidget(piece);
        // The frame sees a single child, the centred card, and has to reach the two fields inside
        // it. `options` is moved from here, so both callbacks have to be set above.
        frame = new ScaffoldForm(QStringLiteral("Cliente"), controller, {new CenterBox(fields)}, std::move(options));
        // The frame is the context object, so the connection ends with it. The popped page is not
        // compared with the frame: whichever page is popped while the connection stands sets
        // `closed`.
        QObject::connect(&window(), &MainWindow::pagePopped, frame,
                         [this](QWidget*, const std::optional<QVariant>& result) {
                             closed = true;
                             closedWith = result;
                         });
        window().pushPage(frame, QStringLiteral("/clientes/cliente"));
        // After a failed load `onLoaded` does not run and the wait could only time out, so such a
        // test waits for the error dialog itself. EXPECT_TRUE is used because the ASSERT macros
        // return without a value, which a function returning a pointer does not allow.
        if (!controller->failLoad) {
            EXPECT_TRUE(ScreenTest::waitFor([this] { return loaded > 0; }));
        }
        return frame;
    }

    // Changes the name as the operator would, so the form counts as changed.
    void editName(const QString& text) {
        auto* edit = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm nome"));
        // The old text is selected and removed by key first, so the new text replaces it instead
        // of being added. With an empty `text` the field is left blank, which the validation tests
        // rely on.
        edit->selectAll();
        ScreenTest::press(edit, Qt::Key_Backspace);
        ScreenTest::type(edit, text);
    }

    // Leaves the page and waits for the flow it starts to end.
    void leave() {
        // Returns only after the flow has settled, so whoever expects the unsaved-changes sheet
        // registers its watcher before calling this; otherwise nothing would answer the sheet.
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
        EXPECT_TRUE(ScreenTest::settle());
    }

    // Shared with the frame. Tests that loop over cases put a new one here before open(), so that
    // its counters start at zero and flags set by the case before are gone.
    std::shared_ptr<FakeFormController> controller = std::make_shared<FakeFormController>();
    // These three point at the page opened last and do not own it; a later open() overwrites them.
    ScaffoldForm* frame = nullptr;
    TextFormFieldWidget* nome = nullptr;
    TextFormFieldWidget* telefone = nullptr;
    // open() waits for this to be above 0. A test that opens a second page after a successful load
    // sets it back to 0 first, or the wait would end before the new page has loaded.
    int loaded = 0;
    int backs = 0;
    bool closed = false;
    // The result the page was popped with; it stays empty when a page closes without one.
    std::optional<QVariant> closedWith;
};

TEST_F(ScaffoldFormTest, LoadsOnceAndShowsTheFieldsUnderTheBarWithDeleteAndSave) {
    open();
    EXPECT_EQ(controller->loads, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(nome->text(), QStringLiteral("Maria Aparecida da Silva"));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Excluir")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Salvar")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ScaffoldFormButton")), nullptr);
    // Filling the fields from the program is no change of the operator's.
    EXPECT_FALSE(controller->formChanged());
    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_1366x768"));
    // A new window size lays the page out again but must not read the record again, which the last
    // check of `loads` confirms.
    window().resize(ScreenTest::kPortrait);
    // Runs the event loop for a moment so that the new layout is in place before the screenshot.
    QTest::qWait(50);
    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_portrait"));
    EXPECT_EQ(controller->loads, 1);
}

TEST_F(ScaffoldFormTest, WhileLoadingTheLoadingIndicatorStandsInPlaceOfTheFields) {
    open();
    // The first load is over by now, so this covers a later one: the frame has to follow the
    // controller's loading state in both directions.
    controller->setIsLoading(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("TextForm nome")) == nullptr; }));
    auto* indicator = ScreenTest::find<LoadWidget>(QStringLiteral("LoadWidget"));
    ASSERT_NE(indicator, nullptr);
    // The height shows that the indicator takes up the room of the form; a small one at the top of
    // the page would not pass.
    EXPECT_GT(indicator->height(), 500);
    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_loading"));
    controller->setIsLoading(false);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("TextForm nome")) != nullptr; }));
}

// Typed into before the load filled them, the fields would lose what was typed.
TEST_F(ScaffoldFormTest, TheFieldsStayHiddenBehindTheLoadingIndicatorUntilTheLoadHasFilledThem) {
    controller->holdLoad = true;
    // Both flags start at the value the checks reject, so a timer that does not run fails the
    // test.
    bool fieldsBeforeTheLoad = true;
    bool indicatorBeforeTheLoad = false;
    // A timer of 0 fires once the event loop runs, which here is inside the wait in open(): the
    // page is pushed and the load is held. The release at its end is what lets that wait finish.
    QTimer::singleShot(0, [this, &fieldsBeforeTheLoad, &indicatorBeforeTheLoad] {
        fieldsBeforeTheLoad = ScreenTest::find(QStringLiteral("TextForm nome")) != nullptr;
        indicatorBeforeTheLoad = ScreenTest::find(QStringLiteral("LoadWidget")) != nullptr;
        controller->holdLoad = false;
    });
    open();
    EXPECT_FALSE(fieldsBeforeTheLoad);
    EXPECT_TRUE(indicatorBeforeTheLoad);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("TextForm nome")) != nullptr; }));
    EXPECT_EQ(nome->text(), QStringLiteral("Maria Aparecida da Silva"));
}

// Whether or not the failed load cleared its loading state, the error is shown and the fields
// are there to fill in afterwards.
TEST_F(ScaffoldFormTest, ALoadFailureIsShownAndThePageStaysWithItsFields) {
    for (const bool stillLoading : {false, true}) {
        SCOPED_TRACE(stillLoading ? "loading state left set" : "loading state cleared");
        controller = std::make_shared<FakeFormController>();
        controller->failLoad = true;
        controller->failLoadStillLoading = stillLoading;
        closed = false;
        // Null until the dialog has been seen. "other" marks a dialog with a different text, so
        // that a wrong message fails in the comparison below and not as a timeout.
        QString message;
        // Registered before open(), which does not wait when the load is set to fail, so the
        // dialog cannot come up unobserved.
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
            message = showsText(QStringLiteral("dialog error"), QStringLiteral("Falha ao carregar o cliente."))
                          ? QStringLiteral("shown")
                          : QStringLiteral("other");
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        open();
        ASSERT_TRUE(ScreenTest::waitFor([&message] { return !message.isNull(); }));
        EXPECT_EQ(message, QStringLiteral("shown"));
        // The error dialog has to be gone before keys are sent to the page under it.
        EXPECT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().topDialog() == nullptr; }));
        EXPECT_EQ(loaded, 0);
        EXPECT_FALSE(closed);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("TextForm nome")) != nullptr; }));
        editName(QStringLiteral("Joao Pereira"));
        EXPECT_EQ(nome->text(), QStringLiteral("Joao Pereira"));
        // What the load could not read would be replaced by what the fields hold.
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Salvar"))->isEnabled());
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Excluir"))->isEnabled());
        // Starts at the rejected value. The name was edited, so leaving does bring up the sheet,
        // but after a failed load it may offer no save: that would be another way to put the
        // fields over the unread record.
        bool sheetOffersSave = true;
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&sheetOffersSave](QWidget*) {
            sheetOffersSave = ScreenTest::find(QStringLiteral("Btn salvar")) != nullptr;
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
        });
        leave();
        EXPECT_FALSE(sheetOffersSave);
        EXPECT_TRUE(closed);
        EXPECT_EQ(controller->saves, 0);
    }
}

// A save pressed while the load runs would store the unfilled fields over the record, a
// delete would remove a record not yet shown.
TEST_F(ScaffoldFormTest, NeitherSaveNorDeleteIsOfferedUntilTheLoadHasFilledTheFields) {
    // `saveKey` is the object name of the button that saves in this layout: the app bar's own, or
    // the one under the form when a text is given for it.
    struct Case {
        const char* name;
        std::optional<QString> saveButtonText;
        QString saveKey;
    };
    const Case cases[] = {
        {"the app bar's save", std::nullopt, QStringLiteral("Salvar")},
        {"a save button under the form", QStringLiteral("Salvar cliente"), QStringLiteral("ScaffoldFormButton")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller = std::make_shared<FakeFormController>();
        controller->holdLoad = true;
        loaded = 0;
        bool saveOffered = true;
        bool deleteOffered = true;
        // Runs within the wait in open(), while the load is still held, so it sees the page as an
        // operator quick to press would.
        QTimer::singleShot(0, [this, &c, &saveOffered, &deleteOffered] {
            // A settings page's fields start from defaults that pass validation.
            nome->setText(QStringLiteral("Joao Pereira"));
            QWidget* save = ScreenTest::find(c.saveKey);
            // A button that is not found counts as offered, so the check below passes only when
            // the button is there and disabled.
            saveOffered = save == nullptr || save->isEnabled();
            deleteOffered = ScreenTest::find(QStringLiteral("Excluir"))->isEnabled();
            // Clicked in spite of its state: a disabled button has to swallow the press, which the
            // count of 0 saves confirms.
            if (save) ScreenTest::click(save);
            controller->holdLoad = false;
        });
        ScaffoldFormOptions options;
        options.saveButtonText = c.saveButtonText;
        open(std::move(options));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_FALSE(saveOffered);
        EXPECT_FALSE(deleteOffered);
        EXPECT_EQ(controller->saves, 0);
        // The name set from the timer has been overwritten by the load, the very loss that hiding
        // the fields spares the operator.
        EXPECT_EQ(nome->text(), QStringLiteral("Maria Aparecida da Silva"));
        // Once filled, the fields are the operator's to save or delete.
        EXPECT_TRUE(ScreenTest::find(c.saveKey)->isEnabled());
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Excluir"))->isEnabled());
        // Pops the page before the next case pushes another whose widgets have the same object
        // names.
        Navigator::instance().popRoute();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

TEST_F(ScaffoldFormTest, TheSaveButtonSavesTheFieldsUnderTheLoadingDialogWithTheCloudMessageWhenCentralised) {
    struct Case {
        bool centralised;
        QString message;
        // The page's own progress text, which holds whether centralised or not.
        std::optional<QString> pageMessage{};
    };
    // The page's own text goes before the other two. The third case is centralised and would read
    // "Salvando na nuvem...", but with `pageMessage` set the dialog has to show that text instead.
    for (const Case& c : {Case{false, QStringLiteral("Salvando...")}, Case{true, QStringLiteral("Salvando na nuvem...")},
                          Case{true, QStringLiteral("Salvando configuração do pix..."),
                               QStringLiteral("Salvando configuração do pix...")}}) {
        SCOPED_TRACE(c.message.toStdString());
        BaseCentralizadaDeTeste central;
        central.setAtivada(c.centralised);
        // The store and the locals the watcher holds go with this case, also when it fails.
        const auto endOfCase = qScopeGuard([] { ScreenTest::stopWatching(); });
        controller = std::make_shared<FakeFormController>();
        // Keeps the save from finishing, so that the loading dialog stays up long enough to be
        // read.
        controller->holdWork = true;
        controller->closeAfterSave = true;
        closed = false;
        loaded = 0;
        ScaffoldFormOptions options;
        options.saveMessage = c.pageMessage;
        open(std::move(options));
        editName(QStringLiteral("Joao Pereira"));
        EXPECT_TRUE(controller->formChanged());
        QString shown;
        ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&](QWidget* dialog) {
            // The message is read once the store is under way on its own thread, so it is the text
            // shown during the work. The wait keeps the event loop running and does not block the
            // dialog.
            ScreenTest::waitFor([this] { return bool(controller->workStarted); });
            shown = dialog->findChild<QLabel*>(QStringLiteral("LoadingMessage"))->text();
            if (c.centralised && !c.pageMessage) ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_saving"));
            // Without this the held save would not end and settle() could not succeed.
            controller->releaseWork = true;
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(controller->saves, 1);
        EXPECT_EQ(controller->storedRecord().nome, QStringLiteral("Joao Pereira"));
        // The telephone was not edited, but its field hands over its value like the name's. It has
        // to come back as loaded, not blank.
        EXPECT_EQ(controller->storedRecord().telefone, QStringLiteral("(11) 98765-4321"));
        // The controller closes the page once the dialog is gone.
        EXPECT_EQ(controller->afterSaves, 1);
        EXPECT_TRUE(closed);
        // Stops the test here when there is no result, since the next line reads through the
        // optional.
        ASSERT_TRUE(closedWith.has_value());
        EXPECT_EQ(closedWith->toString(), QStringLiteral("salvo"));
    }
}

TEST_F(ScaffoldFormTest, AFieldThatDoesNotValidateStopsTheSaveWithoutADialogAndFieldsThenCheckThemselves) {
    open();
    editName(QString());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    EXPECT_EQ(controller->saves, 0);
    EXPECT_EQ(nome->shownError(), QStringLiteral("Campo obrigatório"));
    // The failed save switched the form to checking its fields as they change; the steps below
    // depend on that, as no further save is pressed.
    EXPECT_TRUE(frame->form()->autovalidate());
    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_validation"));
    // Typing re-checks the field at once.
    ScreenTest::type(ScreenTest::find(QStringLiteral("TextForm nome")), QStringLiteral("J"));
    EXPECT_TRUE(nome->shownError().isEmpty());
    ScreenTest::press(ScreenTest::find(QStringLiteral("TextForm nome")), Qt::Key_Backspace);
    EXPECT_EQ(nome->shownError(), QStringLiteral("Campo obrigatório"));
    // Nothing was handed on, so leaving is the frame's again.
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    leave();
    EXPECT_TRUE(closed);
}

// A save that passed validation marks the page as saved and leaves closing to the controller. The
// failure has to take that mark back, or the back button would no longer close the page.
TEST_F(ScaffoldFormTest, AFailedSaveIsShownAndLeavingClosesThePageAgain) {
    open();
    controller->failSave = true;
    editName(QStringLiteral("Joao Pereira"));
    bool errorShown = false;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        errorShown = showsText(QStringLiteral("dialog error"), QStringLiteral("Falha ao salvar um registro de cliente."));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(errorShown);
    // The controller's step after a save, which may close the page, belongs to a stored record and
    // is left out after a failure.
    EXPECT_EQ(controller->afterSaves, 0);
    EXPECT_FALSE(closed);
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    leave();
    EXPECT_TRUE(closed);
}

TEST_F(ScaffoldFormTest, AGivenSaveButtonTextReplacesTheBarsSaveAndSavesWithoutADialog) {
    ScaffoldFormOptions options;
    options.saveButtonText = QStringLiteral("Salvar cliente");
    controller->holdWork = true;
    open(std::move(options));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Salvar")), nullptr);
    auto* button = ScreenTest::find(QStringLiteral("ScaffoldFormButton"));
    ASSERT_NE(button, nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_bottom_button_1366x768"));
    // Both flags start at the rejected value, so they also fail the test when the timer does not
    // run.
    bool dialogWhileSaving = true;
    bool buttonEnabledWhileSaving = true;
    // Set before the click so that it fires while the save is held. No loading dialog covers the
    // page on this path, so the disabled button is what keeps a second press from starting another
    // save.
    QTimer::singleShot(0, [&] {
        ScreenTest::waitFor([this] { return bool(controller->workStarted); });
        dialogWhileSaving = Navigator::instance().topDialog() != nullptr;
        buttonEnabledWhileSaving = button->isEnabled();
        controller->releaseWork = true;
    });
    ScreenTest::click(button);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(dialogWhileSaving);
    EXPECT_FALSE(buttonEnabledWhileSaving);
    // Enabled again once the save is over, so the operator can save a further change.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(controller->saves, 1);
    EXPECT_EQ(controller->afterSaves, 1);
}

TEST_F(ScaffoldFormTest, ABlankSaveButtonTextLeavesNoSaveAtAll) {
    ScaffoldFormOptions options;
    // Two spaces count as blank. The option is still given, so the app bar drops its save button
    // too and the page has none.
    options.saveButtonText = QStringLiteral("  ");
    open(std::move(options));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Salvar")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ScaffoldFormButton")), nullptr);
}

TEST_F(ScaffoldFormTest, LeavingAsksAboutUnsavedChangesOnlyAfterAChange) {
    struct Case {
        const char* name;
        bool change;
        QString choose;  // empty: no sheet expected, or dismissed when a change was made
        bool closes;
    };
    // Discarding and leaving unchanged are the two ways out here. Cancelling and dismissing the
    // sheet come to the same: the page stays and nothing is saved.
    const Case cases[] = {
        {"unchanged", false, QString(), true},
        {"cancel", true, QStringLiteral("Cancelar"), false},
        {"dismissed", true, QString(), false},
        {"discard", true, QStringLiteral("Descartar"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller = std::make_shared<FakeFormController>();
        closed = false;
        backs = 0;
        loaded = 0;
        open();
        if (c.change) editName(QStringLiteral("Joao Pereira"));
        bool sheetShown = false;
        // ifShown() and not whenShown(), since the unchanged case expects no sheet and has to run
        // through without one.
        ScreenTest::ifShown(
            QStringLiteral("FormConfirmationWidget"),
            [&](QWidget*) {
                sheetShown = true;
                EXPECT_TRUE(showsText(QStringLiteral("FormConfirmationWidget"),
                                      QStringLiteral("Suas alterações não foram salvas.")));
                if (c.choose == QStringLiteral("Cancelar")) {
                    ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_unsaved_changes"));
                }
                if (c.choose.isEmpty()) {
                    // A click near the corner of the dialog, away from the sheet's buttons,
                    // dismisses it without an answer.
                    QTest::mouseClick(Navigator::instance().topDialog(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                } else {
                    ScreenTest::click(ScreenTest::findButton(c.choose));
                }
            },
            c.change ? 5000 : 0);
        leave();
        // The watcher holds this round's locals by reference and has not fired in the unchanged
        // case. Left in place, it could answer the next case's sheet and write to variables that
        // are gone.
        ScreenTest::stopWatching();
        EXPECT_EQ(sheetShown, c.change);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(controller->saves, 0);
        // Every leave notice reaches the page: the attempt, and the closing when it closed.
        EXPECT_EQ(backs, c.closes ? 2 : 1);
        // The cases that keep the page pop it directly, without the back button and its question,
        // so the next case starts from the counter page.
        if (!closed) Navigator::instance().popRoute();
    }
}

TEST_F(ScaffoldFormTest, SavingFromTheUnsavedChangesSheetSavesAndLeavesClosingToTheController) {
    open();
    editName(QStringLiteral("Joao Pereira"));
    QString message;
    // The second watcher is registered inside the first, ahead of the click on "Salvar" that leads
    // to the loading dialog.
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&](QWidget*) {
        controller->holdWork = true;
        ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&](QWidget* dialog) {
            ScreenTest::waitFor([this] { return bool(controller->workStarted); });
            message = dialog->findChild<QLabel*>(QStringLiteral("LoadingMessage"))->text();
            controller->releaseWork = true;
        });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Salvar")));
    });
    leave();
    EXPECT_EQ(message, QStringLiteral("Salvando..."));
    EXPECT_EQ(controller->saves, 1);
    EXPECT_EQ(controller->storedRecord().nome, QStringLiteral("Joao Pereira"));
    EXPECT_EQ(controller->afterSaves, 1);
    // This controller keeps the page open after saving, and the frame does not close it.
    EXPECT_FALSE(closed);
    // The save succeeded, so the frame still leaves closing to the controller. "Descartar" stands
    // ready should the sheet come up, and the page has to stay open even so.
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    leave();
    EXPECT_FALSE(closed);
}

// The page's own question before a save (answered no, then yes).
class ScaffoldFormQuestionTest : public ScaffoldFormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScaffoldFormQuestionTest, SavingFromTheSheetAsksThePagesQuestionFirstAndStoresOnlyWhenConfirmed) {
    const bool resposta = GetParam();
    int perguntas = 0;
    ScaffoldFormOptions options;
    // The closure goes into the options and so into the frame, where the coroutine reads its
    // captures. `perguntas` remains a local of the test, which is sound because leave() waits for
    // the flow to end. The check inside is an EXPECT because an ASSERT would use a plain return,
    // which a coroutine may not contain.
    options.confirmSave = [&perguntas, resposta]() -> QCoro::Task<bool> {
        ++perguntas;
        // The sheet has closed before the question is put.
        EXPECT_EQ(ScreenTest::find(QStringLiteral("FormConfirmationWidget")), nullptr);
        co_return resposta;
    };
    open(std::move(options));
    editName(QStringLiteral("Joao Pereira"));
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Salvar"))); });
    leave();
    EXPECT_EQ(perguntas, 1);
    // Answered no, the count stays 0 and the stored name is still the loaded one, although the
    // form had already handed the new name to `edited`. Answered yes, one save stores it.
    EXPECT_EQ(controller->saves, resposta ? 1 : 0);
    EXPECT_EQ(controller->afterSaves, resposta ? 1 : 0);
    EXPECT_EQ(controller->storedRecord().nome,
              resposta ? QStringLiteral("Joao Pereira") : QStringLiteral("Maria Aparecida da Silva"));
    EXPECT_FALSE(closed);
}

// Bool() gives the suite false and then true, so both answers run as tests of their own.
INSTANTIATE_TEST_SUITE_P(Answers, ScaffoldFormQuestionTest, ::testing::Bool());

TEST_F(ScaffoldFormTest, SavingFromTheSheetWithAFieldThatDoesNotValidateKeepsThePageWithTheMessage) {
    open();
    editName(QString());
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Salvar"))); });
    leave();
    // The sheet has closed although nothing was stored, which leaves the field's message in view.
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    EXPECT_EQ(controller->saves, 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(nome->shownError(), QStringLiteral("Campo obrigatório"));
}

TEST_F(ScaffoldFormTest, APagesOwnSaveAnsweringFalseLetsTheFrameCloseThePageAgain) {
    int ownSaves = 0;
    ScaffoldFormOptions options;
    // Runs off the user-interface thread, so the count is read after settle() has seen the save
    // end. False means that nothing was stored: the controller's step after a save is left out,
    // and the frame goes back to guarding the page as after a failed save.
    options.onSave = [&ownSaves] {
        ++ownSaves;
        return false;
    };
    open(std::move(options));
    editName(QStringLiteral("Joao Pereira"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ownSaves, 1);
    EXPECT_EQ(controller->saves, 0);
    EXPECT_EQ(controller->afterSaves, 0);
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    leave();
    EXPECT_TRUE(closed);
}

TEST_F(ScaffoldFormTest, TheDeleteButtonFollowsCanDeleteAndDeletesOnlyAfterConfirmation) {
    controller->deletable = false;
    open();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr);
    controller->deletable = true;
    // Changing `deletable` by itself tells the frame nothing. Switching the loading state on and
    // off makes it ask the controller again, and the delete button appears.
    controller->setIsLoading(true);
    controller->setIsLoading(false);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Excluir")) != nullptr; }));

    ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("scaffold_form_delete"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Cancelar")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(controller->deletes, 0);

    QString message;
    controller->holdWork = true;
    // The loading dialog comes up after the confirmation, so its watcher is set just before
    // "Deletar" is clicked.
    ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"), [&](QWidget*) {
        ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&](QWidget* dialog) {
            ScreenTest::waitFor([this] { return bool(controller->workStarted); });
            message = dialog->findChild<QLabel*>(QStringLiteral("LoadingMessage"))->text();
            controller->releaseWork = true;
        });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Deletar")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(message, QStringLiteral("Deletando..."));
    EXPECT_EQ(controller->deletes, 1);
    EXPECT_EQ(controller->afterDeletes, 1);
}

TEST_F(ScaffoldFormTest, AFailedDeleteIsShownAndThePagesOwnDeleteReplacesTheControllers) {
    int ownDeletes = 0;
    ScaffoldFormOptions options;
    // Thrown off the user-interface thread; the frame has to carry the exception back and show its
    // text in the error dialog.
    options.onDelete = [&ownDeletes] {
        ++ownDeletes;
        throw AppException(QStringLiteral("Falha ao excluir um registro de cliente."));
    };
    open(std::move(options));
    bool errorShown = false;
    // Two dialogs follow from one click, the confirmation and then the error, so both watchers are
    // in place before it.
    ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Deletar"))); });
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        errorShown = showsText(QStringLiteral("dialog error"), QStringLiteral("Falha ao excluir um registro de cliente."));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ownDeletes, 1);
    EXPECT_EQ(controller->deletes, 0);
    EXPECT_TRUE(errorShown);
    // After a failed delete the controller's follow-up is left out and the page stays open with
    // the record.
    EXPECT_EQ(controller->afterDeletes, 0);
    EXPECT_FALSE(closed);
}
