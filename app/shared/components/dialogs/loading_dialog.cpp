/*
 * Keeps a progress card on screen while an operation runs and closes it when the operation ends,
 * whether it succeeded or failed. One entry point runs plain work through OffUiThread and hands
 * back its outcome; the other awaits a coroutine and rethrows its failure after closing. A shared
 * controller carries message changes, the cancel request and reported errors, with messages and
 * errors delivered by queued calls.
 */
#include "app/shared/components/dialogs/loading_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

LoadingDialog::LoadingDialog(QWidget* context, std::shared_ptr<LoadingDialogController> controller,
                             bool cancelavel)
    : DialogRoute(context), controller_(std::move(controller)), message_(new QLabel(controller_->message())) {
    setObjectName(QStringLiteral("LoadingDialog"));
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("LoadingCard"));
    card->setMinimumWidth(280);
    card->setMaximumWidth(520);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 32, 32, cancelavel ? 16 : 32);
    column->setSpacing(20);
    column->addWidget(new CircularProgressIndicator(44, 4.0), 0, Qt::AlignHCenter);
    message_->setObjectName(QStringLiteral("LoadingMessage"));
    message_->setProperty("role", QStringLiteral("bodyLarge"));
    message_->setAlignment(Qt::AlignHCenter);
    message_->setWordWrap(true);
    // Keeps characters such as "<" in a message from being read as markup.
    message_->setTextFormat(Qt::PlainText);
    column->addWidget(message_);
    if (cancelavel) {
        auto* cancel = new DialogTextButton(QStringLiteral("CANCELAR"));
        connect(cancel, &QPushButton::clicked, this, &LoadingDialog::pressCancel);
        column->addWidget(cancel, 0, Qt::AlignHCenter);
    }
    // Only the end of the operation closes it.
    setCard(new PopScopeWidget(card, false));
    // Queued, so a message set from another thread still changes the label on the UI thread.
    connect(controller_.get(), &LoadingDialogController::messageChanged, message_, &QLabel::setText,
            Qt::QueuedConnection);

    QPointer<LoadingDialog> self(this);
    // The reporter only posts a call to the application's thread. Whether the dialog is still
    // there and open is tested inside that call, because it may close between the report and its
    // delivery.
    controller_->setErrorReporter([self](std::exception_ptr error, const QString& stackTrace) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, error, stackTrace] {
                // Over the window rather than the dialog, so it stays when the work ends.
                if (self && !self->isClosed()) ErrorDialog::show(self->hostWindow(), error, stackTrace);
            },
            Qt::QueuedConnection);
    });
}

void LoadingDialog::pressCancel() {
    try {
        controller_->setMessage(QStringLiteral("Cancelando, aguarde..."));
        controller_->setCancel(true);
    } catch (const LoadingDialogCancelException&) {
        // Already cancelling: the message stays and the cancel function is not run again.
    }
}

AsyncResult<std::exception_ptr> LoadingDialog::runWhileShown(std::function<void()> work) {
    // The outcome is given even when the dialog went early with its opener: the flow waits
    // for the work itself.
    AsyncResult<std::exception_ptr> outcome;
    QPointer<LoadingDialog> self(this);
    OffUiThread::run(QCoreApplication::instance(), std::move(work), [self, outcome](std::exception_ptr failure) {
        // Closes the route before giving the outcome, so whoever waits for it resumes after the
        // close was requested.
        if (self) self->closeRoute();
        outcome.give(failure);
    });
    launch(this);
    return outcome;
}

QCoro::Task<> LoadingDialog::whileAwaiting(QWidget* context, QString message,
                                           std::function<QCoro::Task<>(LoadingDialogController&)> flow,
                                           std::function<void()> cancel, bool cancelavel) {
    // This coroutine holds its own share of the controller, so the reference given to flow stays
    // valid even if the dialog is destroyed first.
    auto controller = std::make_shared<LoadingDialogController>(std::move(message), std::move(cancel));
    QPointer<LoadingDialog> dialog(new LoadingDialog(context, controller, cancelavel));
    launch(dialog);
    std::exception_ptr failure;
    try {
        QCoro::Task<> running = flow(*controller);
        co_await std::move(running);
    } catch (...) {
        // Kept until the dialog has been closed, then thrown again to the caller; letting it
        // escape here would leave the dialog open.
        failure = std::current_exception();
    }
    if (dialog) dialog->closeRoute();
    if (failure) std::rethrow_exception(failure);
}
