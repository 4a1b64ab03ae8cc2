/*
 * Shows the warning dialog and, from its button, opens the given route and closes the dialog once
 * that page returns. `show` finishes when the dialog's route does.
 */
#include "app/modules/administrativo/catalogo_online/components/atencao_abrir_pagina_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/router/modular.h"

namespace atencao_abrir_pagina_dialog {

// Parameters are taken by value because the coroutine outlives the click that started it. The
// `QPointer` turns null if the dialog is destroyed while the page is open, hence the check before
// closing.
QCoro::Task<> abrir(QPointer<DialogRoute> dialogo, QString rota, QVariantMap argumentos) {
    co_await Modular::instance().pushNamed(rota, argumentos);
    if (dialogo) dialogo->closeRoute(true);
}

}  // namespace atencao_abrir_pagina_dialog

namespace AtencaoAbrirPaginaDialog {

QCoro::Task<> show(QWidget* context, QString key, QString mensagem, QString botao, QString rota, QVariantMap argumentos) {
    auto* route = new DialogRoute(context);
    route->setObjectName(key);
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Atenção");
    options.key = key + QStringLiteral(" card");
    options.actions = QList<DialogAction>{DialogAction::textButton(
        botao, QStringLiteral("Btn ") + botao, [self, rota, argumentos] { atencao_abrir_pagina_dialog::abrir(self, rota, argumentos); })};
    route->setCard(new DefaultDialog(DialogTexts::message(mensagem), options));
    co_await DialogRoute::launch(route);
}

}  // namespace AtencaoAbrirPaginaDialog
