/*
 * Shows a one-button notice and suspends the caller until its route closes. The button closes the
 * route with true, and confirmedByRoute turns the route's answer into the bool that show returns.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/dados_incompletos_nfe_dialog.h"

#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/message_dialog_result.h"

QCoro::Task<bool> DadosIncompletosNFeDialog::show(QWidget* context) {
    auto* rota = new DialogRoute(context);
    // The button's handler holds a guarded pointer, so a press arriving after the route is
    // destroyed does nothing instead of touching freed memory.
    QPointer<DialogRoute> aberta(rota);
    DefaultDialogOptions opcoes;
    opcoes.key = QStringLiteral("DadosIncompletosNFeDialog");
    opcoes.title = QStringLiteral("Dados incompletos");
    opcoes.showCancelButton = false;
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("EDITAR"), QStringLiteral("Btn EDITAR"), [aberta] {
        if (aberta) aberta->closeRoute(true);
    })};
    rota->setCard(new DefaultDialog(DialogTexts::message(QStringLiteral("Cliente com dados incompletos para emissão da NF-e.")), opcoes));
    const RouteAnswer resposta = co_await DialogRoute::launch(rota);
    co_return confirmedByRoute(resposta);
}
