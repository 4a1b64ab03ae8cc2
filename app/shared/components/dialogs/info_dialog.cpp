/*
 * Shows a message with a single button in the shared dialog frame and turns the way it was closed
 * into a bool. The button pops the current route with true, the waiting coroutine resumes with
 * that answer, and confirmedByRoute reduces it to the result.
 */
#include "app/shared/components/dialogs/info_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/navigation/navigator.h"

QCoro::Task<bool> InfoDialog::ok(QWidget* context, QString message, QString title, bool selectable) {
    DefaultDialogOptions options;
    options.key = QStringLiteral("InfoDialog");
    options.title = title;
    options.showCancelButton = false;
    options.isConfirmation = true;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("OK"), QString(), [] { Navigator::instance().popRoute(true); })};
    const RouteAnswer answer =
        co_await DialogRoute::showCard(context, new DefaultDialog(DialogTexts::message(message, selectable), options));
    co_return confirmedByRoute(answer);
}
