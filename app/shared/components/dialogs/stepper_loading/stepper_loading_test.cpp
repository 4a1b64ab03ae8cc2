/*
 * Checks the step loop through the controller alone, the error text of a single step, and the
 * complete dialog driven by clicks and keys. The controller tests call `init` on the test's own
 * thread, so results can be compared right after the call. In the dialog tests awaiting the dialog
 * blocks until it closes, so the operator's part is registered beforehand with `whenShown` and
 * runs while the test waits. The outcome is then read from the steps, from run counters and from
 * variables the callbacks filled in.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/exceptions/timeout_exception.h"
#include "testing/flow_testing.h"

namespace {

// Steps that count their runs; the ones named in `failing` fail while it holds them.
struct Scenario {
    QList<std::shared_ptr<StepStore>> steps;
    QList<int> runs;
    // The flag each step received in its latest run; false also for a step that has not run.
    QList<bool> retried;
    // Zero-based, while the texts count from one: `{1}` makes "Passo 2" fail.
    QSet<int> failing;

    // The actions capture `this`, so a scenario must stay where it was built for as long as its
    // steps can run.
    explicit Scenario(int count) : runs(count, 0), retried(count, false) {
        for (int i = 0; i < count; ++i) {
            steps.append(std::make_shared<StepStore>(
                QStringLiteral("Passo %1").arg(i + 1), QStringLiteral("Executando passo %1...").arg(i + 1),
                StepStore::OnError{},
                [this, i](StepStore&, bool tentarNovamente) {
                    // Counted before the throw, so failed runs are included.
                    ++runs[i];
                    retried[i] = tentarNovamente;
                    // The set is looked up at each run, so clearing it between runs is enough to
                    // let a retry succeed. The "Exception: " prefix is there to be stripped by
                    // `messageError`.
                    if (failing.contains(i)) throw AppException(QStringLiteral("Exception: Falhou o passo %1").arg(i + 1));
                },
                true, QStringLiteral("Falha no passo %1").arg(i + 1), QStringLiteral("Passo %1 feito").arg(i + 1)));
        }
    }
    QList<EnumStepStatus> statuses() const {
        QList<EnumStepStatus> all;
        for (const auto& step : steps) all << step->status();
        return all;
    }
};

// The step is never run; it only carries the failure whose text is to be read. A null `error`
// stands for no failure.
std::shared_ptr<StepStore> failedWith(std::exception_ptr error) {
    auto step = std::make_shared<StepStore>(QStringLiteral("Emitir NF-e"), QStringLiteral("Emitindo NF-e..."));
    step->setException(error);
    return step;
}

}  // namespace

using E = EnumStepStatus;
// Failing steps write to the log: keep it in the test's own folder.
using StepperLoadingControllerTest = WorkingFolderTest;

TEST_F(StepperLoadingControllerTest, RunStopsAtTheFailureAndResumesThereOnRetry) {
    Scenario s(3);
    s.failing = {1};
    StepperLoadingController controller(false, s.steps.first(), s.steps);
    EXPECT_THROW(controller.init(), AppException);
    EXPECT_EQ(s.statuses(), (QList<E>{E::success, E::error, E::pending}));
    EXPECT_FALSE(controller.operacaoFinalizada());
    EXPECT_EQ(controller.stepCurrent(), s.steps[1]);
    // The failed step is the second, so the caption is not "VOLTAR".
    EXPECT_EQ(controller.textButtonDisplay(), QStringLiteral("OK"));
    EXPECT_EQ(s.steps[1]->messageError(), QStringLiteral("Falhou o passo 2"));

    s.failing.clear();
    controller.init(true);
    // The first pass gives 1, 1, 0; the retry skips step 1 and adds one run to each of the other
    // two.
    EXPECT_EQ(s.runs, (QList<int>{1, 2, 1}));
    // Step 3 receives the retry flag although it had not run before: the flag belongs to the pass,
    // not to the step.
    EXPECT_EQ(s.retried, (QList<bool>{false, true, true}));
    EXPECT_EQ(s.statuses(), (QList<E>{E::success, E::success, E::success}));
    EXPECT_TRUE(controller.operacaoFinalizada());
}

TEST_F(StepperLoadingControllerTest, CloseCaptionSaysBackOnlyWhenTheFirstStepFailed) {
    Scenario s(2);
    s.failing = {0};
    StepperLoadingController controller(true, s.steps.first(), s.steps);
    EXPECT_THROW(controller.init(), AppException);
    // The loop stopped at index 0, which makes the failed step both the current one and the first.
    EXPECT_EQ(controller.textButtonDisplay(), QStringLiteral("VOLTAR"));
    EXPECT_EQ(s.runs, (QList<int>{1, 0}));
}

TEST_F(StepperLoadingControllerTest, FailingErrorHandlerReplacesTheStepFailure) {
    // Action and handler both throw. The handler's time-out is what leaves `init`, while the step
    // keeps the action's failure, because that was stored before the handler was called.
    auto step = std::make_shared<StepStore>(
        QStringLiteral("Cancelar pedido"), QStringLiteral("Cancelando pedido..."),
        [](std::exception_ptr) { throw TimeoutException(QStringLiteral("Timeout ao estornar")); },
        [](StepStore&, bool) { throw AppException(QStringLiteral("Pedido já entregue")); });
    StepperLoadingController controller(true, step, {step});
    EXPECT_THROW(controller.init(), TimeoutException);
    EXPECT_TRUE(step->statusError());
    EXPECT_EQ(step->messageError(), QStringLiteral("Pedido já entregue"));
}

// A repair or a skip can end after the operator closed the stepper: the step must not reach
// the controller that went with it.
TEST_F(StepperLoadingControllerTest, AStepOutlivingItsStepperNoLongerReachesIt) {
    Scenario s(2);
    {
        // The inner scope destroys the controller while `s` keeps the steps alive.
        StepperLoadingController controller(true, s.steps.first(), s.steps);
        // Done by hand here, since the constructor that links steps to their controller is the
        // dialog's.
        for (const auto& step : s.steps) step->setController(&controller);
        EXPECT_EQ(s.steps.last()->controller(), &controller);
    }
    for (const auto& step : s.steps) EXPECT_EQ(step->controller(), nullptr);
}

TEST(StepStoreTest, ErrorTextIsCleanedAndLongTextsFoldAt95) {
    const QString text95 = QString(95, QLatin1Char('a'));
    const QString text96 = QString(96, QLatin1Char('b'));
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString folded;
        // Whether the text is long enough to be folded.
        bool verMais;
    };
    // For a time-out both "Timeout" words and the spaces around them go, leaving "SEFAZ sem
    // resposta"; the same word in another kind of failure stays. At 95 characters the text is
    // whole, while at 96 it becomes the first 95 plus "...", 98 in all.
    const Case cases[] = {
        {"no failure", nullptr, QString(""), false},
        {"prefix and one word", std::make_exception_ptr(AppException(QStringLiteral("Exception: Rejeição"))),
         QStringLiteral("Rejeição"), false},
        {"time-out", std::make_exception_ptr(TimeoutException(QStringLiteral("Timeout  SEFAZ sem resposta Timeout"))),
         QStringLiteral("SEFAZ sem resposta"), false},
        {"Timeout kept for other failures", std::make_exception_ptr(AppException(QStringLiteral("Timeout"))),
         QStringLiteral("Timeout"), false},
        {"95 characters", std::make_exception_ptr(AppException(text95)), text95, false},
        {"96 characters", std::make_exception_ptr(AppException(text96)), text96.left(95) + QStringLiteral("..."), true},
    };
    for (const Case& c : cases) {
        auto step = failedWith(c.error);
        EXPECT_EQ(step->messageError(), c.folded) << c.name;
        EXPECT_EQ(step->exibirVerMais(), c.verMais) << c.name;
        // Short texts read the same before and after the toggle; for the 96-character one this
        // replaces the folded form with the full text.
        step->toggleShowMore();
        EXPECT_EQ(step->messageError(), step->fullMessageError()) << c.name;
    }
}

using StepperLoadingDialogTest = DialogScreenTest;

TEST_F(StepperLoadingDialogTest, ClosesByItselfShortlyAfterEveryStepSucceeded) {
    for (const bool autoClose : {true, false}) {
        Scenario s(3);
        QString caption;
        // Without the automatic close somebody has to press the button, or the await below would
        // not end.
        if (!autoClose) {
            ScreenTest::whenShown(QStringLiteral("btn fechar step"), [&caption](QWidget* button) {
                // A condition that is never met makes this a plain pause. Its 400 ms exceed the
                // 300 ms delay, so the caption is read after the moment an automatic close would
                // have come.
                ScreenTest::waitFor([] { return false; }, 400);
                caption = static_cast<QAbstractButton*>(button)->text();
                ScreenTest::click(button);
            });
        }
        QElapsedTimer clock;
        clock.start();
        ScreenTest::await(StepperLoadingDialog::show(page(), s.steps, std::nullopt, autoClose));
        EXPECT_EQ(s.statuses(), (QList<E>{E::success, E::success, E::success}));
        if (autoClose) {
            // Qt's coarse timers may fire up to 5% early: what matters is that it waited.
            EXPECT_GE(clock.elapsed(), StepperLoadingDialog::kAutoCloseDelayMs * 95 / 100);
        } else {
            EXPECT_EQ(caption, QStringLiteral("OK"));
        }
    }
}

TEST_F(StepperLoadingDialogTest, EnterClosesTheDialogOnlyOnceTheRunHasStopped) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failed" : "finished");
        Scenario s(2);
        if (falha) s.failing = {1};
        bool abertoDuranteOPasso = false;
        // Replaces the scenario's first step, so `s.runs[0]` stays at zero in this test.
        s.steps[0] = std::make_shared<StepStore>(
            QStringLiteral("Passo 1"), QStringLiteral("Executando passo 1..."), StepStore::OnError{},
            [&abertoDuranteOPasso](StepStore&, bool) {
                // Enter while the step runs changes nothing.
                // On a loaded machine the dialog may not hold the focus yet: then there is no key to press.
                OffUiThread::runOnThreadOf(qApp, [] {
                    // The action runs on the worker, so the key press is handed to the
                    // application's thread, where widgets may be used.
                    if (QWidget* foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Return);
                });
                // Looked up after the key press: had Enter closed the dialog, this would find
                // nothing and the flag would stay false.
                OffUiThread::runOnThreadOf(qApp, [&abertoDuranteOPasso] {
                    abertoDuranteOPasso = ScreenTest::find(QStringLiteral("StepperLoadingDialog")) != nullptr;
                });
            });
        ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&s, falha](QWidget*) {
            ASSERT_TRUE(ScreenTest::waitFor([&s, falha] {
                // The second step is the last to run in both rounds, so its end, good or bad, is
                // what to wait for.
                return falha ? s.steps[1]->statusError() : s.steps[1]->statusSuccess();
            }));
            // The close button is enabled as soon as the step has stopped, a moment before the
            // run's worker has ended; Enter is honoured only after that, so press until it is.
            ASSERT_TRUE(ScreenTest::waitFor([] {
                // Searched again at each attempt, because an earlier key press may have closed the
                // dialog and taken the button with it.
                QAbstractButton* ok = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
                if (ok && ok->isEnabled() && QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return ScreenTest::find(QStringLiteral("StepperLoadingDialog")) == nullptr;
            }));
        });
        // The automatic close is off, so Enter is what must end this await.
        ScreenTest::await(StepperLoadingDialog::show(page(), s.steps, std::nullopt, false));
        EXPECT_TRUE(abertoDuranteOPasso);
        EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    }
}

TEST_F(StepperLoadingDialogTest, AFailedStepsMessageGrowsTheDialogRatherThanHidingTheStepsBelow) {
    Scenario s(3);
    // Captured by reference and lowered before the retry, so the same step fails once and then
    // succeeds.
    bool falhar = true;
    s.steps[1] = std::make_shared<StepStore>(
        QStringLiteral("Passo 2"), QStringLiteral("Executando passo 2..."), StepStore::OnError{},
        [&falhar](StepStore&, bool) {
            // The line breaks make the message several rows tall, more than the step's row needed
            // before the failure.
            if (falhar) throw AppException(QStringLiteral("Rejeição 999:\nlinha dois\nlinha três\nlinha quatro"));
        },
        true);
    // Starts as true so that the test fails if the callback below never gets to measure anything.
    bool rolagem = true;
    ScreenTest::whenShown(QStringLiteral("StepMessageError"), [&](QWidget*) {
        auto* area = ScreenTest::find<QAbstractScrollArea>(QStringLiteral("DialogScroll"));
        ASSERT_NE(area, nullptr);
        // The dialog is laid out again once the message's row has grown: the message has its
        // whole height and nothing scrolls.
        rolagem = !ScreenTest::waitFor([area] {
            // Fetched at each poll instead of kept, as the row may be rebuilt while the dialog
            // settles.
            QWidget* mensagem = ScreenTest::find(QStringLiteral("StepMessageError"));
            // `heightForWidth` is the height the wrapped text needs at its present width; a lower
            // widget would be cutting lines off.
            return mensagem && !area->verticalScrollBar()->isVisible() &&
                   mensagem->height() >= mensagem->heightForWidth(mensagem->width());
        }, 2000);
        ScreenTest::saveScreenshot(QStringLiteral("stepper_falha_cresce"));
        falhar = false;
        ASSERT_TRUE(ScreenTest::waitFor([] {
            QAbstractButton* retry = ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"));
            return retry && retry->isEnabled();
        }));
        // The retry lets the run finish, and the automatic close then ends the await below.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
    });
    ScreenTest::await(StepperLoadingDialog::show(page(), s.steps));
    EXPECT_FALSE(rolagem) << "the failure's message was squeezed or scrolled out of sight";
}

TEST_F(StepperLoadingDialogTest, RetryButtonResumesAtTheFailedStep) {
    Scenario s(3);
    s.failing = {1};
    QString labelAfterFailure;
    QString errorShown;
    // The message appears only after a step has failed, which makes it the signal that the dialog
    // is ready to be inspected.
    ScreenTest::whenShown(QStringLiteral("StepMessageError"), [&](QWidget* message) {
        // The texts are copied before the click, since the retry changes what the rows show.
        errorShown = static_cast<QLabel*>(message)->text();
        QList<QWidget*> labels = ScreenTest::visibleWidgets(QStringLiteral("QLabel"));
        for (QWidget* label : labels) {
            // Each step has a label with this name; the "Falha" prefix picks out the one that
            // failed.
            if (label->objectName() == QStringLiteral("StepLabel") &&
                static_cast<QLabel*>(label)->text().startsWith(QStringLiteral("Falha"))) {
                labelAfterFailure = static_cast<QLabel*>(label)->text();
            }
        }
        // Must come before the click, or the second run of the step would fail again.
        s.failing.clear();
        // The message can show before the controller has reported that the run stopped.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            QAbstractButton* retry = ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"));
            return retry && retry->isEnabled();
        }));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
    });
    ScreenTest::await(StepperLoadingDialog::show(page(), s.steps));
    EXPECT_EQ(labelAfterFailure, QStringLiteral("Falha no passo 2"));
    EXPECT_EQ(errorShown, QStringLiteral("Falhou o passo 2"));
    // The dialog's button resumes like a direct `init(true)`: the first step is not repeated and
    // the second runs twice.
    EXPECT_EQ(s.runs, (QList<int>{1, 2, 1}));
    EXPECT_EQ(s.statuses(), (QList<E>{E::success, E::success, E::success}));
}

TEST_F(StepperLoadingDialogTest, AFailedTicketPrintsAgainOnlyWhenTheInstalledCheckAllowsIt) {
    int runs = 0;
    // Lowered while the dialog is open, so that a later run of the step would succeed.
    bool printerDown = true;
    auto ticket = std::make_shared<StepStore>(
        QStringLiteral("Imprimir ticket"), QStringLiteral("Imprimindo ticket..."), StepStore::OnError{},
        [&](StepStore&, bool) {
            ++runs;
            if (printerDown) throw TicketImpressaoException(QStringLiteral("Impressora sem papel."));
        },
        true, QStringLiteral("Falha ao imprimir o ticket"), QStringLiteral("Ticket impresso"));
    // The first question is refused and the second allowed. `asked` is both the index of the next
    // answer and the count of questions, so the list covers two questions at most.
    const QList<bool> answers{false, true};
    int asked = 0;
    // The check is shared by the whole process and refers to this test's variables. The destructor
    // removes it however the test is left, and, being declared after `answers` and `asked`, runs
    // before they are destroyed.
    struct Uninstall {
        ~Uninstall() { StepperLoadingDialog::setAutorizarReimpressaoTicket({}); }
    } uninstall;
    StepperLoadingDialog::setAutorizarReimpressaoTicket(
        [&](QWidget*) -> QCoro::Task<bool> { co_return answers[asked++]; });
    // The button is searched by its caption each time, and a missing one counts as not enabled.
    const auto retryEnabled = [] {
        QAbstractButton* retry = ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"));
        return retry && retry->isEnabled();
    };
    // Starts at -1 so that a callback that ended early cannot pass for one run.
    int runsAfterRefusal = -1;
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ticket->statusError(); }));
        // Repaired before the refused attempt: a run that slipped through would then succeed and
        // raise `runs` to 2, so a count of 1 can come only from the refusal.
        printerDown = false;
        ASSERT_TRUE(ScreenTest::waitFor(retryEnabled));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
        // Shows that the click reached the check, so the unchanged count is not due to a click
        // that was lost.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return asked == 1; }));
        // The refused check answers a turn later; a run it let through would start by then.
        ScreenTest::waitFor([] { return false; }, 200);
        runsAfterRefusal = runs;
        ASSERT_TRUE(ScreenTest::waitFor(retryEnabled));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ticket->statusSuccess(); }));
        ASSERT_TRUE(ScreenTest::waitFor([] {
            QAbstractButton* ok = ScreenTest::findButton(QStringLiteral("OK"));
            return ok && ok->isEnabled();
        }));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    });
    // Without the automatic close the dialog stays open until the callback presses OK.
    ScreenTest::await(StepperLoadingDialog::show(page(), {ticket}, std::nullopt, false));
    EXPECT_EQ(runsAfterRefusal, 1) << "a refused reprint runs nothing";
    EXPECT_EQ(asked, 2);
    // The failed first run plus the allowed retry; the refused attempt adds none.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(ticket->statusSuccess());
}

TEST_F(StepperLoadingDialogTest, SkippingAFailedLastPrintFinishesTheOperation) {
    Scenario s(1);
    // This print fails at each attempt, so only skipping it can complete the operation.
    auto print = std::make_shared<StepImpressora>([] { throw PrinterException(QStringLiteral("Impressora sem papel.")); });
    QList<std::shared_ptr<StepStore>> steps{s.steps.first(), print};
    // Made by the test so that its finished flag can be read after the dialog has closed.
    auto controller = std::make_shared<StepperLoadingController>(true, steps.first(), steps);
    bool offeredPrinterSettings = false;
    ScreenTest::whenShown(QStringLiteral("StepMenu"), [&](QWidget* menuButton) {
        // Looked up before the click, while the failed step still offers its buttons.
        offeredPrinterSettings = ScreenTest::findButton(QStringLiteral("CONFIG. IMPRESSORA")) != nullptr;
        ScreenTest::click(menuButton);
        // The step redraws its row as its state settles, so the menu is the one of the button
        // on screen now.
        QMenu* menu = ScreenTest::find(QStringLiteral("StepMenu"))->findChild<QMenu*>();
        ASSERT_TRUE(ScreenTest::waitFor([menu] { return menu->isVisible(); }));
        // Skipping is the menu's first entry. It is clicked at the centre of its rectangle, as an
        // action is not a widget that could be clicked itself.
        QAction* pular = menu->actions().first();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pular).center());
    });
    // Built on the stack and run directly, without `releaseWhenClosed`, because the dialog's
    // lifetime belongs to this scope.
    StepperLoadingDialog dialog(page(), steps, std::nullopt, controller);
    ScreenTest::await(dialog.run());
    EXPECT_TRUE(offeredPrinterSettings);
    // The skipped step was the last one, so nothing remained to run and the operation counts as
    // finished although the print kept throwing.
    EXPECT_TRUE(controller->operacaoFinalizada());
    EXPECT_TRUE(print->statusSuccess());
    // Skipping also clears the stored failure, not just the status.
    EXPECT_EQ(print->exception(), nullptr);
    // The skip does not run the first step again.
    EXPECT_EQ(s.runs, (QList<int>{1}));
}
