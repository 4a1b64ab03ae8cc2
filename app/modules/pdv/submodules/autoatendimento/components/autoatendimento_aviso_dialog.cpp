/*
 * Builds a warning dialog with one action button and returns the answer it closes with. show sets
 * up the route and its card, then suspends until the route closes; pressing the button starts
 * confirmar, which awaits the caller's action and closes the route with the result. The button
 * reaches the route through a QPointer, since the route may be gone before the action ends.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_aviso_dialog.h"

#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"

namespace autoatendimento_aviso_dialog {

// The action's page runs while the dialog waits under it; the dialog then closes with its answer.
QCoro::Task<> confirmar(QPointer<DialogRoute> route, std::function<QCoro::Task<QVariant>()> aoConfirmar) {
    QVariant resposta;
    try {
        // aoConfirmar is a by-value parameter, so the callable and its captures live in this
        // coroutine's frame while the action is suspended.
        QCoro::Task<QVariant> acao = aoConfirmar();
        resposta = co_await std::move(acao);
    } catch (...) {
        // A failed action leaves the dialog open under the error, because closeRoute is skipped.
        if (route) ErrorDialog::show(route, std::current_exception());
        co_return;
    }
    if (route) route->closeRoute(resposta);
}

}  // namespace autoatendimento_aviso_dialog

QCoro::Task<std::optional<QVariant>> AutoatendimentoAvisoDialog::show(QWidget* context, Aviso aviso) {
    auto* route = new DialogRoute(context);
    route->setObjectName(aviso.key);
    QPointer<DialogRoute> guarda(route);
    auto aoConfirmar = std::make_shared<std::function<QCoro::Task<QVariant>()>>(std::move(aviso.aoConfirmar));
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Atenção");
    opcoes.key = aviso.key;
    opcoes.width = 460;
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(aviso.acao, QStringLiteral("Btn ") + aviso.acao.toLower(),
                                                                  [guarda, aoConfirmar] {
                                                                      autoatendimento_aviso_dialog::confirmar(guarda, *aoConfirmar);
                                                                  })};
    route->setCard(new DefaultDialog(DialogTexts::message(aviso.texto), opcoes));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    co_return resposta;
}
