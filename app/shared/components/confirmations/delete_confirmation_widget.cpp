#include "app/shared/components/confirmations/delete_confirmation_widget.h"

#include "app/shared/components/confirmations/confirmation_sheet.h"

bool DeleteConfirmationWidget::show(QWidget* context) {
    bool deleted = false;
    ConfirmationSheet::show(context, QStringLiteral("DeleteConfirmationWidget"),
                            QStringLiteral("Deletar cadastro?"),
                            {{QStringLiteral("Cancelar"), QStringLiteral("Btn cancelar"), {}},
                             {QStringLiteral("Deletar"), QStringLiteral("BtnDelete"), [&deleted] {
                                  deleted = true;
                                  return true;
                              }}});
    return deleted;
}
