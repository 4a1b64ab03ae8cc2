/*
 * Turns a caught failure into a dialog, or into an already answered result when there is nothing
 * to show. The public `show` overloads all end in the `open` that takes a std::exception; an
 * exception_ptr is first rethrown to become one. That `open` sorts out cancellations and printer
 * failures, logs what the screen will not tell, and launches the route. For the errors shown here,
 * the log entry is written by `open` when the text hides a detail, otherwise by the constructor
 * when there is a stack trace.
 */
#include "app/shared/components/dialogs/error_dialog.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <typeinfo>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/utils/logger.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

QString ErrorDialog::textOf(const std::exception& error) {
    if (const auto* app = dynamic_cast<const AppException*>(&error)) return app->text();
    return QString::fromUtf8(error.what());
}

// Removes the first match wherever it stands, not just at the start: "Erro: Exception: falha"
// becomes "Erro: falha", and a second prefix stays.
QString ErrorDialog::displayMessage(const QString& text) {
    static const QString prefix = QStringLiteral("Exception: ");
    QString message = text;
    const qsizetype at = message.indexOf(prefix);
    if (at >= 0) message.remove(at, prefix.size());
    return message;
}

RouteResult ErrorDialog::show(QWidget* context, const std::exception& error, const QString& stackTrace,
                              std::optional<DialogAction> details) {
    return open(context, error, stackTrace, std::move(details), EnterKey::beeps);
}

RouteResult ErrorDialog::show(QWidget* context, std::exception_ptr error, const QString& stackTrace,
                              std::optional<DialogAction> details) {
    return open(context, std::move(error), stackTrace, std::move(details), EnterKey::beeps);
}

RouteResult ErrorDialog::show(QWidget* context, std::exception_ptr error, EnterKey enter) {
    return open(context, std::move(error), QString(), std::nullopt, enter);
}

QCoro::Task<> ErrorDialog::showingFailure(QPointer<QWidget> screen, QCoro::Task<> work) {
    // Kept in a variable because co_await is not allowed inside a catch block, so the dialog can
    // only be awaited after it.
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && screen) co_await show(screen, failure);
}

RouteResult ErrorDialog::open(QWidget* context, const std::exception& error, const QString& stackTrace,
                              std::optional<DialogAction> details, EnterKey enter) {
    // Exactly the cancellation: the operator asked for it, there is nothing to tell.
    if (typeid(error) == typeid(LoadingDialogCancelException)) return RouteResult::given(std::nullopt);
    // Unlike the exact typeid test above, the cast also takes classes derived from
    // PrinterException.
    if (dynamic_cast<const PrinterException*>(&error)) return PrinterErrorDialog::show(context, error);
    if (!stackTrace.isNull()) qDebug().noquote() << stackTrace;
    const QString shown = textOf(error);
    // What the operator is not shown (a setting's name, SQLite's own words) stays in the log.
    const QString detail = AppException::logTextOf(error);
    const bool hidesDetail = detail != shown;
    if (hidesDetail) Logger::saveLogFile(detail, stackTrace, true);
    // A null trace tells the constructor not to log again what was logged just above.
    return launch(new ErrorDialog(context, shown, hidesDetail ? QString() : stackTrace,
                                  std::move(details), PluginManager::getInstance().beep, enter));
}

RouteResult ErrorDialog::open(QWidget* context, std::exception_ptr error, const QString& stackTrace,
                              std::optional<DialogAction> details, EnterKey enter) {
    // Rethrowing gives back the exception with its real type, which the other `open` needs for its
    // typeid test and casts. A null pointer throws nothing and falls through to the answered
    // result at the end.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return open(context, failure, stackTrace, std::move(details), enter);
    } catch (...) {
        return open(context, std::runtime_error("Erro desconhecido."), stackTrace, std::move(details), enter);
    }
    return RouteResult::given(std::nullopt);
}

ErrorDialog::ErrorDialog(QWidget* context, const QString& message, const QString& stackTrace,
                         std::optional<DialogAction> details, BeepPlugin& beep, EnterKey enter)
    : DialogRoute(context), beep_(beep) {
    setObjectName(QStringLiteral("ErrorDialog"));
    if (!stackTrace.isNull()) Logger::saveLogFile(message, stackTrace, true);

    QList<DialogAction> actions;
    if (details) actions.append(*details);
    QPointer<ErrorDialog> self(this);
    actions.append(DialogAction::textButton(QStringLiteral("OK"),
                                            QStringLiteral("BtnOkErrorDialog"),
                                            [self] { if (self) self->closeRoute(); }));
    DefaultDialogOptions options;
    options.key = QStringLiteral("dialog error");
    options.title = QStringLiteral("Ops!");
    options.actions = actions;
    options.showCancelButton = false;
    options.requestFocus = true;
    // Gives true for every Enter and false for other keys. A held Enter acts once: the first press
    // beeps or closes, and its auto-repeats return true without doing anything.
    options.onKey = [self, enter](QKeyEvent* event) {
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!isEnter || event->isAutoRepeat() || !self) return isEnter;
        if (enter == EnterKey::closes)
            self->closeRoute();
        else
            self->beep_.beepError();
        return true;
    };
    setCard(new DefaultDialog(DialogTexts::message(displayMessage(message), true), options));
}

void ErrorDialog::showEvent(QShowEvent* event) {
    DialogRoute::showEvent(event);
    // A route can be shown more than once; only the first showing sounds.
    if (beeped_) return;
    beeped_ = true;
    beep_.beepError();
}
