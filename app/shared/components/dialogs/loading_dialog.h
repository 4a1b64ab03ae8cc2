#pragma once

#include <QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/extensions/async_result.h"

class QLabel;

// The waiting dialog: a spinner and the operation's current message, and "CANCELAR" when the
// operation can be cancelled. The operator cannot dismiss it; it closes when the operation
// ends.
class LoadingDialog : public DialogRoute {
    Q_OBJECT
public:
    LoadingDialog(QWidget* context, std::shared_ptr<LoadingDialogController> controller,
                  bool cancelavel = false);

    // Runs `operation` on a worker thread under the dialog; the task gives its result once it
    // has ended and the dialog has closed, and rethrows its failure unchanged, for the caller
    // to show (ErrorDialog shows nothing for a cancellation). The flow resumes only after the
    // operation has ended, also when the dialog went earlier with its opener, so whatever the
    // operation refers to in the caller's frame is still there while it runs.
    template <typename Operation>
    static auto inProgress(QWidget* context, QString message, Operation operation,
                           std::function<void()> cancel = {}, bool cancelavel = false)
        -> QCoro::Task<std::invoke_result_t<Operation, LoadingDialogController&>>;

    // Shows the dialog while `flow` runs on this thread (a flow that itself awaits a worker, a
    // connection or another dialog) and closes it once the flow has ended; the task then ends
    // too, rethrowing the flow's failure unchanged. The flow is started after the dialog shows,
    // with the dialog's controller for its messages and cancel; "CANCELAR" is offered when
    // `cancelavel`, and starts `cancel` on a worker.
    static QCoro::Task<> whileAwaiting(QWidget* context, QString message,
                                       std::function<QCoro::Task<>(LoadingDialogController&)> flow,
                                       std::function<void()> cancel = {}, bool cancelavel = false);

    // Shows the dialog (made with new; it deletes itself once closed) and runs `work` off the
    // user-interface thread; the result is its failure (null on success), given once it has
    // ended, when the dialog closes.
    AsyncResult<std::exception_ptr> runWhileShown(std::function<void()> work);

private:
    void pressCancel();

    std::shared_ptr<LoadingDialogController> controller_;
    QLabel* message_;
};

template <typename Operation>
auto LoadingDialog::inProgress(QWidget* context, QString message, Operation operation,
                               std::function<void()> cancel, bool cancelavel)
    -> QCoro::Task<std::invoke_result_t<Operation, LoadingDialogController&>> {
    using Result = std::invoke_result_t<Operation, LoadingDialogController&>;
    auto controller = std::make_shared<LoadingDialogController>(message, std::move(cancel));
    auto* dialog = new LoadingDialog(context, controller, cancelavel);
    // The work is named before it is awaited: a lambda written inside the awaited expression
    // would have its captures destroyed twice (a fault of GCC 12's coroutines).
    if constexpr (std::is_void_v<Result>) {
        std::function<void()> work = [&operation, controller] { operation(*controller); };
        const std::exception_ptr failure = co_await dialog->runWhileShown(std::move(work));
        if (failure) std::rethrow_exception(failure);
    } else {
        std::optional<Result> result;
        std::function<void()> work = [&operation, controller, &result] { result.emplace(operation(*controller)); };
        const std::exception_ptr failure = co_await dialog->runWhileShown(std::move(work));
        if (failure) std::rethrow_exception(failure);
        co_return std::move(*result);
    }
}
