/*
 * Asks the operator, through ConfirmDialog, whether to give up the payment and passes the answer
 * on unchanged. Nothing is aborted here: the caller has to act on a true answer.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/abortar_pagamento_dialog.h"

#include "app/shared/components/dialogs/confirm_dialog.h"

QCoro::Task<bool> AbortarPagamentoDialog::show(QWidget* context) {
    ConfirmDialogOptions opcoes;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.textConfirmButton = QStringLiteral("ABORTAR");
    opcoes.confirmKey = QStringLiteral("btn abortar");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(context, QStringLiteral("Abortar pagamento"),
                               QStringLiteral("Deseja abortar o pagamento? A sua operação não será finalizada."), opcoes);
    co_return co_await std::move(pergunta);
}
