#pragma once

#include <QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"

class StepBlock;

// Runs an operation of several steps under one dialog that lists them, shows each one's
// progress and failure, and lets the operator retry from the failed step or leave. The steps
// run off the user-interface thread; the operator cannot dismiss the dialog, only its
// buttons and the automatic close (300 ms after the last step succeeded) close it.
class StepperLoadingDialog : public DialogRoute {
    Q_OBJECT
public:
    static constexpr int kAutoCloseDelayMs = 300;

    // `controller` lets the caller watch the run; without one a new controller is made with
    // `autoClose` (true when absent). Every step is given the controller.
    StepperLoadingDialog(QWidget* context, QList<std::shared_ptr<StepStore>> steps,
                         std::optional<QList<DialogAction>> actions = std::nullopt,
                         std::shared_ptr<StepperLoadingController> controller = nullptr,
                         std::optional<bool> autoClose = std::nullopt);

    // Opens the dialog; the task ends when it has closed and no step runs any more. The
    // outcome is on the steps.
    static QCoro::Task<> show(QWidget* context, QList<std::shared_ptr<StepStore>> steps,
                              std::optional<QList<DialogAction>> actions = std::nullopt,
                              bool autoClose = true);

    // The same over the steps of `controller`, which the caller watches, with `actions` in
    // place of the close button.
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<StepperLoadingController> controller,
                              QList<DialogAction> actions);

    // Shows the dialog and starts the run once it is drawn; the task gives the value the
    // dialog closed with once it has closed and no step is running any more.
    QCoro::Task<RouteAnswer> run();

    StepperLoadingController& controller() const { return *controller_; }

    // Whether a failed service ticket may be printed again: true when the operator may, or
    // once an administrator has authorised it. The shell installs the check of the logged-in
    // operator's permissions; without one a reprint is always allowed.
    using AutorizarReimpressaoTicket = std::function<QCoro::Task<bool>(QWidget* context)>;
    static void setAutorizarReimpressaoTicket(AutorizarReimpressaoTicket autorizar);

private:
    void refresh();
    QCoro::Task<> retry();

    std::shared_ptr<StepperLoadingController> controller_;
    QList<StepBlock*> blocks_;
    DialogTextButton* retryButton_ = nullptr;
    DialogTextButton* closeButton_ = nullptr;
};
