/*
 * Builds one row per step, posts the start of the controller's run to the event loop, and waits
 * until the dialog is closed and the run has ended. Changes in the steps and the controller arrive
 * as queued signals and all lead to `refresh`, which sets rows and buttons from the current state
 * instead of tracking each change. A retry starts the same controller again, after asking an
 * installed check when the failure was a ticket that did not print.
 */
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_block.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "app/shared/time/app_timer.h"

namespace stepper_loading_dialog {

bool isTicketFailure(std::exception_ptr failure) {
    // Rethrowing is how the type of a stored exception is examined, and rethrowing a null one is
    // undefined, hence this early answer.
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const TicketImpressaoException&) {
        return true;
    } catch (...) {
        return false;
    }
}

StepperLoadingDialog::AutorizarReimpressaoTicket& autorizarReimpressaoTicket() {
    // One slot for the whole process, empty until `setAutorizarReimpressaoTicket` assigns through
    // the returned reference.
    static StepperLoadingDialog::AutorizarReimpressaoTicket autorizar;
    return autorizar;
}

}  // namespace stepper_loading_dialog

StepperLoadingDialog::StepperLoadingDialog(QWidget* context,
                                           QList<std::shared_ptr<StepStore>> steps,
                                           std::optional<QList<DialogAction>> actions,
                                           std::shared_ptr<StepperLoadingController> controller,
                                           std::optional<bool> autoClose)
    : DialogRoute(context), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("StepperLoadingDialog"));
    // A controller that is passed in prevails: its own step list and `autoClose` are used below,
    // and the `steps` and `autoClose` arguments are ignored. For a new controller over an empty
    // list the current step is null.
    if (!controller_) {
        controller_ = std::make_shared<StepperLoadingController>(
            autoClose.value_or(true), steps.isEmpty() ? nullptr : steps.first(), steps);
    }
    for (const std::shared_ptr<StepStore>& step : controller_->steps()) {
        step->setController(controller_.get());
    }

    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const auto& allSteps = controller_->steps();
    for (qsizetype i = 0; i < allSteps.size(); ++i) {
        auto* block = new StepBlock(allSteps[i], i == allSteps.size() - 1, list);
        blocks_.append(block);
        column->addWidget(block);
        // Queued because the steps change on the worker, while `refresh` touches widgets and must
        // run on the dialog's thread.
        connect(allSteps[i].get(), &StepStore::changed, this, &StepperLoadingDialog::refresh,
                Qt::QueuedConnection);
    }
    connect(controller_.get(), &StepperLoadingController::changed, this,
            &StepperLoadingDialog::refresh, Qt::QueuedConnection);
    // Becomes null when the dialog is destroyed; the callbacks below test it because a timer or a
    // button may fire after that.
    QPointer<StepperLoadingDialog> self(this);
    connect(controller_.get(), &StepperLoadingController::finalizada, this, [self] {
        if (!self || !self->controller_->autoClose()) return;
        AppTimer::singleShot(kAutoCloseDelayMs, self, [self] { if (self) self->closeRoute(); });
    }, Qt::QueuedConnection);

    QList<DialogAction> frameActions;
    // The button is created when the frame calls this, so `retryButton_` stays null until then and
    // `refresh` has to test it.
    frameActions.append(DialogAction([self](QWidget* parent) {
        auto* button = new DialogTextButton(QStringLiteral("TENTAR NOVAMENTE"),
                                            DialogTextButton::Tone::Primary, parent);
        QObject::connect(button, &QPushButton::clicked, button, [self] { if (self) self->retry(); });
        if (self) self->retryButton_ = button;
        return button;
    }));
    // With the caller's actions no close button is made: `closeButton_` stays null, `refresh`
    // leaves their captions and state alone, and Enter closes nothing.
    if (actions) {
        frameActions.append(*actions);
    } else {
        frameActions.append(DialogAction([self](QWidget* parent) {
            auto* button = new DialogTextButton(QStringLiteral("OK"),
                                                DialogTextButton::Tone::Primary, parent);
            button->setObjectName(QStringLiteral("btn fechar step"));
            QObject::connect(button, &QPushButton::clicked, button,
                             [self] { if (self) self->closeRoute(); });
            if (self) self->closeButton_ = button;
            return button;
        }));
    }
    DefaultDialogOptions options;
    options.key = QStringLiteral("StepperLoadingDialog");
    options.width = 400;
    options.showCancelButton = false;
    options.actions = frameActions;
    options.requestFocus = true;
    // Enter presses the close button once the run has stopped, finished or failed, as the
    // operator reads the outcome with the hands on the keyboard.
    options.onKey = [self](QKeyEvent* event) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter gives true even when it closes nothing; other keys give false.
        if (!enter || !self || !self->closeButton_ || !self->closeButton_->isEnabled()) return enter;
        const std::shared_ptr<StepStore> current = self->controller_->stepCurrent();
        // `running()` is tested too because the close button is also enabled in the short gap
        // between two steps, when the first has succeeded and the second is not yet loading.
        const bool stopped = !self->controller_->running() &&
                             (self->controller_->operacaoFinalizada() || (current && current->statusError()));
        if (stopped) self->closeButton_->click();
        return true;
    };
    setCard(new PopScopeWidget(new DefaultDialog(list, options), false));
    // Sets rows and buttons before the first signal arrives.
    refresh();
}

QCoro::Task<> StepperLoadingDialog::show(QWidget* context, QList<std::shared_ptr<StepStore>> steps,
                                         std::optional<QList<DialogAction>> actions, bool autoClose) {
    auto* dialog = new StepperLoadingDialog(context, std::move(steps), std::move(actions), nullptr, autoClose);
    dialog->releaseWhenClosed();
    co_await dialog->run();
}

QCoro::Task<> StepperLoadingDialog::show(QWidget* context, std::shared_ptr<StepperLoadingController> controller,
                                         QList<DialogAction> actions) {
    // Taken first because `controller` is moved away in the next statement. It must not be null.
    const QList<std::shared_ptr<StepStore>> steps = controller->steps();
    auto* dialog = new StepperLoadingDialog(context, steps, std::move(actions), std::move(controller));
    dialog->releaseWhenClosed();
    co_await dialog->run();
}

QCoro::Task<RouteAnswer> StepperLoadingDialog::run() {
    // The dialog may be gone once it has closed; the run is the controller's.
    const std::shared_ptr<StepperLoadingController> controller = controller_;
    QPointer<StepperLoadingDialog> self(this);
    // Posted rather than called, so the run starts on a later turn of the event loop, once
    // `openRoute` below has begun.
    QTimer::singleShot(0, this, [self] { if (self) self->controller_->start(false); });
    const RouteAnswer result = co_await openRoute();
    // A step still running uses the steps and the controller: let it end first.
    if (controller->running()) {
        AsyncResult<bool> ended;
        // The context object is the controller, which the local pointer keeps alive, and not the
        // dialog, which may already be destroyed.
        const QMetaObject::Connection waiting = connect(
            controller.get(), &StepperLoadingController::runEnded, controller.get(), [ended] { ended.give(true); });
        co_await ended;
        disconnect(waiting);
    }
    co_return result;
}

void StepperLoadingDialog::refresh() {
    for (StepBlock* block : blocks_) block->refresh();
    const std::shared_ptr<StepStore> current = controller_->stepCurrent();
    const bool currentRunning = current && current->statusLoading();
    if (retryButton_) {
        retryButton_->setVisible(current && current->exibirTentarNovamente());
        // A failed step leaves the loading state before its run has ended, and `start` ignores
        // calls until then, so the button waits for `running()` to fall as well.
        retryButton_->setEnabled(!currentRunning && !controller_->operacaoFinalizada() &&
                                 !controller_->running());
    }
    if (closeButton_) {
        closeButton_->setText(controller_->textButtonDisplay());
        closeButton_->setEnabled(!currentRunning);
    }
}

void StepperLoadingDialog::setAutorizarReimpressaoTicket(AutorizarReimpressaoTicket autorizar) {
    // An empty function removes the check. Dialogs already open are affected too, since `retry`
    // reads the slot at the click.
    stepper_loading_dialog::autorizarReimpressaoTicket() = std::move(autorizar);
}

QCoro::Task<> StepperLoadingDialog::retry() {
    QPointer<StepperLoadingDialog> self(this);
    const std::shared_ptr<StepStore> current = controller_->stepCurrent();
    if (current && stepper_loading_dialog::isTicketFailure(current->exception())) {
        // Copied before the await: the check installed may be replaced while it asks.
        const AutorizarReimpressaoTicket autorizar = stepper_loading_dialog::autorizarReimpressaoTicket();
        if (autorizar) {
            const bool autorizado = co_await autorizar(this);
            // The dialog may have closed or been destroyed during the question, so `self` is
            // tested before `isClosed()` touches it.
            if (!autorizado || !self || isClosed()) co_return;
        }
    }
    controller_->start(true);
    // `start` has raised the running flag by now, so this disables the retry button without
    // waiting for a queued signal.
    refresh();
}
