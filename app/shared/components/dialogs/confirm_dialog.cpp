/*
 * Turns a title, a message and a few options into a confirmation card, shows it on a route and
 * waits for the answer. The confirm button and the frame's Enter key both pop the top-most route
 * with true, and the route's answer is reduced to a bool at the end.
 */
#include "app/shared/components/dialogs/confirm_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/navigation/navigator.h"

QCoro::Task<bool> ConfirmDialog::confirm(QWidget* context, QString title, QString message,
                                         ConfirmDialogOptions options) {
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("ConfirmDialog");
    frame.title = title;
    frame.titleIcon = options.titleIcon;
    frame.width = options.width;
    frame.showCancelButton = options.showCancelButton;
    frame.textCancelButton = options.textCancelButton;
    frame.isConfirmation = true;
    // Only a null text falls back to the default; an empty but non-null one gives a button without
    // caption.
    const QString confirmText = options.textConfirmButton.isNull()
                                    ? QStringLiteral("CONFIRMAR")
                                    : options.textConfirmButton;
    frame.actions = QList<DialogAction>{DialogAction::textButton(
        confirmText.toUpper(), options.confirmKey,
        [] { Navigator::instance().popRoute(true); })};
    const RouteAnswer answer =
        co_await DialogRoute::showCard(context, new DefaultDialog(DialogTexts::message(message), frame));
    co_return confirmedByRoute(answer);
}

// Takes the message before the title, the reverse of confirm, so the arguments are swapped in the
// call below.
QCoro::Task<bool> ConfirmDialog::ok(QWidget* context, QString message, QString title) {
    ConfirmDialogOptions options;
    options.showCancelButton = false;
    options.textConfirmButton = QStringLiteral("OK");
    co_return co_await confirm(context, title, message, options);
}
