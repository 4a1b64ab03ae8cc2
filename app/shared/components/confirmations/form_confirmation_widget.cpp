#include "app/shared/components/confirmations/form_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"
#include "app/shared/components/dialogs/loading_dialog.h"

bool FormConfirmationWidget::show(QWidget* context) const {
    bool discarded = false;
    QList<ConfirmationSheet::Choice> choices{
        {QStringLiteral("Cancelar"), QStringLiteral("Btn cancelar"),
         [this] {
             if (onCancel) onCancel();
             return true;
         }},
        {QStringLiteral("Descartar"), QStringLiteral("Btn descartar"),
         [this, &discarded] {
             discarded = true;
             if (onDiscard) onDiscard();
             return true;
         }},
    };
    if (showSave) {
        choices.append({QStringLiteral("Salvar"), QStringLiteral("Btn salvar"), [this, context] {
                            try {
                                LoadingDialog::inProgress(context, QStringLiteral("Salvando..."),
                                                          [this](LoadingDialogController&) {
                                                              if (onSave) onSave();
                                                          });
                                return true;
                            } catch (...) {
                                // The save shows its own failures; the operator may choose again.
                                return false;
                            }
                        }});
    }
    ConfirmationSheet::show(context, QStringLiteral("FormConfirmationWidget"),
                            QStringLiteral("Suas alterações não foram salvas."), choices);
    return discarded;
}
