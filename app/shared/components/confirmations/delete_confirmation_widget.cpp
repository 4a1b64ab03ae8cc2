#include "app/shared/components/confirmations/delete_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"
#include "app/shared/components/dialogs/message_dialog_result.h"

namespace delete_confirmation_widget {

// Built outside the coroutine: GCC 12 cannot keep a braced list in a coroutine's frame.
QList<ConfirmationSheet::Choice> choices() {
    return {{QStringLiteral("Cancelar"), QStringLiteral("Btn cancelar"), {}},
         {QStringLiteral("Deletar"), QStringLiteral("BtnDelete"), {}, true}};
}

}  // namespace delete_confirmation_widget

QCoro::Task<bool> DeleteConfirmationWidget::show(QWidget* context) {
    const RouteAnswer answer = co_await ConfirmationSheet::show(context, QStringLiteral("DeleteConfirmationWidget"), QStringLiteral("Deletar cadastro?"), delete_confirmation_widget::choices());
    co_return confirmedByRoute(answer);
}
