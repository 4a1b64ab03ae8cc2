/*
 * Asks a two-choice question through ConfirmationSheet and turns the route's answer into a bool.
 * Only the discard choice carries an answer, so going on with the editing and a dismissal both
 * come out false.
 */
#include "app/shared/components/confirmations/discard_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"
#include "app/shared/components/dialogs/message_dialog_result.h"

namespace discard_confirmation_widget {

// Built outside the coroutine: GCC 12 cannot keep a braced list in a coroutine's frame.
QList<ConfirmationSheet::Choice> choices() {
    // Neither choice has work to run, so either one closes the sheet at once.
    return {{QStringLiteral("Continuar editando"), QStringLiteral("Btn continuar editando"), {}},
         {QStringLiteral("Descartar"), QStringLiteral("Btn descartar"), {}, true}};
}

}  // namespace discard_confirmation_widget

QCoro::Task<bool> DiscardConfirmationWidget::show(QWidget* context) {
    const RouteAnswer answer = co_await ConfirmationSheet::show(context, QStringLiteral("DiscardConfirmationWidget"), QStringLiteral("Descartar alterações?"), discard_confirmation_widget::choices());
    co_return confirmedByRoute(answer);
}
