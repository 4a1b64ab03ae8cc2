#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <exception>
#include <optional>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"

class BeepPlugin;

// The program's error sink. Shows an error under "Ops!" with its text selectable; a scanner's
// or a hurried Enter only sounds the error beep again, so the operator has to close it with
// "OK". Cancellations show nothing and printing failures go to the printer-error dialog.
class ErrorDialog : public DialogRoute {
    Q_OBJECT
public:
    // What Enter does: beeps again (where a scanner may type), or closes as "OK" does (where
    // only the keyboard types, as on the login page, whose operator would else need the mouse).
    enum class EnterKey { beeps, closes };

    // Shows the error and returns at once; the result is given when the dialog has closed
    // (at once when nothing is shown). Callable from inside a catch block.
    static RouteResult show(QWidget* context, const std::exception& error,
                            const QString& stackTrace = QString(),
                            std::optional<DialogAction> details = std::nullopt);
    // For a failure caught as `catch (...)`.
    static RouteResult show(QWidget* context, std::exception_ptr error,
                            const QString& stackTrace = QString(),
                            std::optional<DialogAction> details = std::nullopt);
    static RouteResult show(QWidget* context, std::exception_ptr error, EnterKey enter);
    // Awaits a screen's work and shows its failure over the screen once it has ended, if the
    // screen still stands: the work may outlive the screen that started it.
    static QCoro::Task<> showingFailure(QPointer<QWidget> screen, QCoro::Task<> work);

    // The text of an error as screens show it.
    static QString textOf(const std::exception& error);
    // The message the dialog shows: the text without its first "Exception: ".
    static QString displayMessage(const QString& text);

    ErrorDialog(QWidget* context, const QString& message, const QString& stackTrace,
                std::optional<DialogAction> details, BeepPlugin& beep, EnterKey enter = EnterKey::beeps);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static RouteResult open(QWidget* context, const std::exception& error, const QString& stackTrace,
                            std::optional<DialogAction> details, EnterKey enter);
    static RouteResult open(QWidget* context, std::exception_ptr error, const QString& stackTrace,
                            std::optional<DialogAction> details, EnterKey enter);

    BeepPlugin& beep_;
    bool beeped_ = false;
};
