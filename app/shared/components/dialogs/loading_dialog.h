#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"

class QLabel;

// The waiting dialog: a spinner and the operation's current message, and "CANCELAR" when the
// operation can be cancelled. The operator cannot dismiss it; it closes when the operation
// ends.
class LoadingDialog : public DialogRoute {
    Q_OBJECT
public:
    LoadingDialog(QWidget* context, LoadingDialogController& controller, bool cancelavel = false);

    // Runs `operation` on a worker thread under the dialog and returns its result once it has
    // ended and the dialog has closed; its failure is rethrown here unchanged, for the caller
    // to show (ErrorDialog shows nothing for a cancellation).
    template <typename Operation>
    static auto inProgress(QWidget* context, const QString& message, Operation operation,
                           std::function<void()> cancel = {}, bool cancelavel = false)
        -> std::invoke_result_t<Operation, LoadingDialogController&>;

    // Runs `work` off the user-interface thread while the dialog shows; returns its failure.
    std::exception_ptr runWhileShown(const std::function<void()>& work);

private:
    void pressCancel();

    LoadingDialogController& controller_;
    QLabel* message_;
};

template <typename Operation>
auto LoadingDialog::inProgress(QWidget* context, const QString& message, Operation operation,
                               std::function<void()> cancel, bool cancelavel)
    -> std::invoke_result_t<Operation, LoadingDialogController&> {
    using Result = std::invoke_result_t<Operation, LoadingDialogController&>;
    LoadingDialogController controller(message, std::move(cancel));
    LoadingDialog dialog(context, controller, cancelavel);
    if constexpr (std::is_void_v<Result>) {
        const std::exception_ptr failure =
            dialog.runWhileShown([&operation, &controller] { operation(controller); });
        if (failure) std::rethrow_exception(failure);
    } else {
        std::optional<Result> result;
        const std::exception_ptr failure = dialog.runWhileShown(
            [&operation, &controller, &result] { result.emplace(operation(controller)); });
        if (failure) std::rethrow_exception(failure);
        return std::move(*result);
    }
}
