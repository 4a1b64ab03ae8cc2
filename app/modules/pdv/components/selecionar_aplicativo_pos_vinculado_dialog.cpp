/*
 * Shows a dialog with a button per option and waits for the answer as an index into the list. The
 * buttons close the route with a number, and the code after the wait turns that number, or its
 * absence, into the result.
 */
#include "app/modules/pdv/components/selecionar_aplicativo_pos_vinculado_dialog.h"

#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"

QCoro::Task<std::optional<int>> SelecionarAplicativoPosVinculadoDialog::show(QWidget* context, QList<Opcao> opcoes,
                                                                            QString titulo, QString mensagem,
                                                                            bool possuiIgnorar) {
    auto* route = new DialogRoute(context);
    // Created ahead of the actions because their handlers close it; the QPointer makes a late
    // click harmless once the route is gone.
    QPointer<DialogRoute> guarda(route);
    QList<DialogAction> acoes;
    if (possuiIgnorar) {
        acoes << DialogAction::textButton(QStringLiteral("IGNORAR"), QStringLiteral("btn pos IGNORAR"),
                                          [guarda] { if (guarda) guarda->closeRoute(kIgnorar); });
    }
    for (qsizetype i = 0; i < opcoes.size(); ++i) {
        // The answer is the position in the list, so two devices with the same name can still be
        // told apart.
        acoes << DialogAction::textButton(opcoes[i].nome.toUpper(), QStringLiteral("btn pos ") + opcoes[i].id,
                                          [guarda, i] { if (guarda) guarda->closeRoute(static_cast<int>(i)); });
    }
    DefaultDialogOptions frame;
    frame.key = QStringLiteral("SelecionarAplicativoPOSDialog");
    frame.title = std::move(titulo);
    frame.actions = acoes;
    route->setCard(new DefaultDialog(DialogTexts::message(mensagem), frame));
    const RouteResult aberto = DialogRoute::launch(route);
    const std::optional<QVariant> resposta = co_await aberto;
    if (!resposta || !resposta->isValid()) co_return std::nullopt;
    const int escolhido = resposta->toInt();
    // With three options 0 to 2 are accepted, as is kIgnorar, which is -1 and so never clashes
    // with an index. Anything else counts as closed without a choice.
    if (escolhido != kIgnorar && (escolhido < 0 || escolhido >= opcoes.size())) co_return std::nullopt;
    co_return escolhido;
}
