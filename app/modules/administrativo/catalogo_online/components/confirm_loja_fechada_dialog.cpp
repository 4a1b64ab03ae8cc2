/*
 * Asks for confirmation through ConfirmDialog, supplying just the title and the warning, and hands
 * its answer back unchanged to the awaiting caller.
 */
#include "app/modules/administrativo/catalogo_online/components/confirm_loja_fechada_dialog.h"

#include "app/shared/components/dialogs/confirm_dialog.h"

QCoro::Task<bool> ConfirmLojaFechadaDialog::show(QWidget* context) {
    QCoro::Task<bool> resposta = ConfirmDialog::confirm(
        context, QStringLiteral("Loja fechada"),
        QStringLiteral("Não será possível realizar pedidos no Catálogo Online pois não há horários configurados."));
    co_return co_await std::move(resposta);
}
