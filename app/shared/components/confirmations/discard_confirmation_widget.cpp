#include "app/shared/components/confirmations/discard_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"

bool DiscardConfirmationWidget::show(QWidget* context) {
    bool discarded = false;
    ConfirmationSheet::show(context, QStringLiteral("DiscardConfirmationWidget"),
                            QStringLiteral("Descartar alterações?"),
                            {{QStringLiteral("Continuar editando"), QStringLiteral("Btn continuar editando"), {}},
                             {QStringLiteral("Descartar"), QStringLiteral("Btn descartar"), [&discarded] {
                                  discarded = true;
                                  return true;
                              }}});
    return discarded;
}
