/*
 * Turns a printing failure into one of two dialogs: a settings problem gets a button that leads to
 * the printer settings, anything else a print-failure dialog with an optional retry. show() picks
 * the dialog, and askToRetry() wraps it in a coroutine that ends in yes or no. The settings button
 * runs configure(), which waits for openSettings() and then closes the dialog it was pressed in.
 */
#include "app/shared/components/dialogs/printer_error_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <typeinfo>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/impressora_erro_dialog.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

bool PrinterErrorDialog::isSettingsProblem(const std::exception& error) {
    // std::exception is polymorphic, so typeid gives the class of the object behind the reference;
    // a subclass of one of the three compares unequal and gets the print-failure dialog.
    const std::type_info& type = typeid(error);
    return type == typeid(PrinterDisabledException) ||
           type == typeid(GavetaDinheiroNaoHabilitadaException) ||
           type == typeid(PrinterNotConfiguredException);
}

QString PrinterErrorDialog::printerSettingsPath() {
    return route().module(QStringLiteral("configuracoes")).page(QStringLiteral("impressora_config")).to();
}

QCoro::Task<RouteAnswer> PrinterErrorDialog::openSettings(QWidget* context, QString path, QVariantMap arguments) {
    std::optional<RouteResult> settings;
    std::exception_ptr refused;
    try {
        settings = Modular::instance().pushNamed(path, arguments);
    } catch (...) {
        // co_await is not allowed inside a handler, so the exception is kept here and shown after
        // the block.
        refused = std::current_exception();
    }
    if (refused) {
        co_await ErrorDialog::show(context, refused);
        co_return std::nullopt;
    }
    co_return co_await *settings;
}

namespace printer_error_dialog {

// The printer settings page, then the dialog that sent the operator there closes.
QCoro::Task<> configure(QPointer<DialogRoute> dialog) {
    QCoro::Task<RouteAnswer> settings = PrinterErrorDialog::openSettings(dialog);
    co_await std::move(settings);
    // The dialog can be destroyed while the settings page is open, in which case the QPointer
    // reads null. Otherwise it closes whatever the page answered, even when the route was refused.
    if (dialog) dialog->closeRoute();
}

}  // namespace printer_error_dialog

RouteResult PrinterErrorDialog::show(QWidget* context, const std::exception& error,
                                     std::function<void()> retry) {
    const QString text = ErrorDialog::textOf(error);
    if (isSettingsProblem(error)) {
        auto* dialog = new DialogRoute(context);
        dialog->setObjectName(QStringLiteral("PrinterErrorDialog"));
        QPointer<DialogRoute> self(dialog);
        DefaultDialogOptions options;
        options.title = QStringLiteral("Ops!");
        options.actions = QList<DialogAction>{DialogAction::textButton(
            QStringLiteral("CONFIGURAR"), QString(), [self] { printer_error_dialog::configure(self); })};
        dialog->setCard(new DefaultDialog(DialogTexts::message(text), options));
        return DialogRoute::launch(dialog);
    }

    // The retry callback has to exist before the dialog it closes, so both share this holder,
    // which is filled once the dialog is built.
    auto opened = std::make_shared<QPointer<ImpressoraErroDialog>>();
    std::function<void()> retryAfterClosing;
    if (retry) {
        retryAfterClosing = [opened, retry] {
            if (*opened) (*opened)->closeRoute();
            retry();
        };
    }
    auto* dialog = new ImpressoraErroDialog(context, QStringLiteral("Não foi possível realizar a impressão"),
                                            text, retryAfterClosing);
    *opened = dialog;
    return DialogRoute::launch(dialog);
}

QCoro::Task<bool> PrinterErrorDialog::askToRetry(QWidget* context, std::exception_ptr error) {
    QPointer<QWidget> self(context);
    // Shared with the callback, so the flag stays valid for whichever of the dialog and this
    // coroutine lasts longer.
    auto again = std::make_shared<bool>(false);
    std::function<void()> retry = [again] { *again = true; };
    // A coroutine cannot wait inside a handler: the dialog is opened there and awaited after.
    std::optional<RouteResult> dialog;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        dialog = show(context, e, retry);
    } catch (...) {
    }
    // An exception not derived from std::exception opened no dialog, so there is nothing to wait
    // for and the answer is false.
    if (dialog) co_await *dialog;
    co_return self && *again;
}
