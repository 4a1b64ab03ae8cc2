#include "app/shared/components/dialogs/confirm_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/navigation/navigator.h"

bool ConfirmDialog::confirm(QWidget* context, const QString& title, const QString& message,
                            const ConfirmDialogOptions& options) {
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("ConfirmDialog");
    frame.title = title;
    frame.titleIcon = options.titleIcon;
    frame.width = options.width;
    frame.showCancelButton = options.showCancelButton;
    frame.textCancelButton = options.textCancelButton;
    frame.isConfirmation = true;
    const QString confirmText = options.textConfirmButton.isNull()
                                    ? QStringLiteral("CONFIRMAR")
                                    : options.textConfirmButton;
    frame.actions = QList<DialogAction>{DialogAction::textButton(
        confirmText.toUpper(), QStringLiteral("btn confirmar"),
        [] { Navigator::instance().popRoute(true); })};
    return confirmedByRoute(
        DialogRoute::showCard(context, new DefaultDialog(DialogTexts::message(message), frame)));
}

bool ConfirmDialog::ok(QWidget* context, const QString& message, const QString& title) {
    ConfirmDialogOptions options;
    options.showCancelButton = false;
    options.textConfirmButton = QStringLiteral("OK");
    return confirm(context, title, message, options);
}
