/*
 * Shows a yes-or-no card and hands the choice to the awaiting caller as a bool. Each button pops
 * the route with its own value, which ends the wait in show(), and confirmedByRoute turns the
 * route's answer into the result.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/components/confirmacao_sincronizar_cardapio_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

QCoro::Task<bool> ConfirmacaoSincronizarCardapioDialog::show(QWidget* context) {
    DefaultDialogOptions options;
    options.key = QStringLiteral("ConfirmacaoSincronizarCardapioDialog");
    options.title = QStringLiteral("iFood");
    // The refusal is one of the two actions below, since it has to pop the route with false
    // itself.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("NÃO ATUALIZAR"), QStringLiteral("btn nao atualizar cardapio"),
                                 [] { Navigator::instance().popRoute(false); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("ATUALIZAR"), QStringLiteral("btn atualizar cardapio"),
                                 [] { Navigator::instance().popRoute(true); })};
    auto* dialog = new DefaultDialog(DialogTexts::message(QStringLiteral("Atualizar o cardápio no iFood?")), options);
    // The false keeps the card from being dismissed, so the buttons, which pop the route
    // themselves, give the answer.
    const RouteAnswer answer = co_await DialogRoute::showCard(context, new PopScopeWidget(dialog, false));
    co_return confirmedByRoute(answer);
}
