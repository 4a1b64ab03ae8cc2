/*
 * Asks about unsaved changes through ConfirmationSheet, with an optional third choice that saves.
 * The cancel and discard choices run the caller's callback and then let the sheet close; the save
 * choice goes through saveUnderLoading, whose false answer keeps the sheet open. Only the discard
 * choice carries an answer, which show turns into true.
 */
#include "app/shared/components/confirmations/form_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/message_dialog_result.h"

namespace form_confirmation_widget {

QCoro::Task<bool> saveUnderLoading(QWidget* context, std::function<void()> onSave) {
    try {
        // An absent callback counts as a save that went through.
        auto salvar = [onSave](LoadingDialogController&) {
            if (onSave) onSave();
        };
        co_await LoadingDialog::inProgress(context, QStringLiteral("Salvando..."), std::move(salvar));
    } catch (...) {
        // The save shows its own failures; the operator may choose again.
        co_return false;
    }
    co_return true;
}

// Built outside the coroutine: GCC 12 cannot keep a braced list in a coroutine's frame.
QList<ConfirmationSheet::Choice> choices(QWidget* context, const FormConfirmationWidget& sheet) {
    // Copied out so that the choices hold the callbacks themselves and not a reference to the
    // object.
    const std::function<void()> cancel = sheet.onCancel;
    const std::function<void()> discard = sheet.onDiscard;
    QList<ConfirmationSheet::Choice> choices{
        {QStringLiteral("Cancelar"), QStringLiteral("Btn cancelar"),
         [cancel]() -> QCoro::Task<bool> {
             if (cancel) cancel();
             co_return true;
         }},
        {QStringLiteral("Descartar"), QStringLiteral("Btn descartar"),
         [discard]() -> QCoro::Task<bool> {
             if (discard) discard();
             co_return true;
         },
         true},
    };
    // This choice has no answer, so even a successful save makes show give false; the caller
    // learns of the save through onSave.
    if (sheet.showSave) {
        choices.append({QStringLiteral("Salvar"), QStringLiteral("Btn salvar"),
                        [context, save = sheet.onSave] { return saveUnderLoading(context, save); }});
    }
    return choices;
}

}  // namespace form_confirmation_widget

QCoro::Task<bool> FormConfirmationWidget::show(QWidget* context) const {
    const RouteAnswer answer = co_await ConfirmationSheet::show(
        context, QStringLiteral("FormConfirmationWidget"), QStringLiteral("Suas alterações não foram salvas."),
        form_confirmation_widget::choices(context, *this));
    co_return confirmedByRoute(answer);
}
