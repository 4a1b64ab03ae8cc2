/*
 * Shows the notice and waits for its route to close. The button starts habilitar, which opens the
 * settings above the dialog and closes it with the base's state only when they return; show then
 * reads that state as its answer.
 */
#include "app/modules/administrativo/catalogo_online/components/habilitar_base_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace habilitar_base_dialog {

// Runs on by itself after the tap, so it takes its own QPointer, which turns null if the dialog is
// destroyed while the settings are open.
QCoro::Task<> habilitar(QPointer<DialogRoute> dialogo) {
    const QString rota = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("base_centralizada")).to();
    co_await Modular::instance().pushNamed(rota);
    if (dialogo) dialogo->closeRoute(BaseCentralizadaState::ativada());
}

}  // namespace habilitar_base_dialog

QCoro::Task<std::optional<bool>> HabilitarBaseDialog::show(QWidget* context, QString funcionalidade) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("HabilitarBaseDialog"));
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Atenção");
    options.key = QStringLiteral("HabilitarBaseDialog card");
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("HABILITAR"), QStringLiteral("Btn habilitar"),
                                                                   [self] { habilitar_base_dialog::habilitar(self); })};
    route->setCard(new DefaultDialog(
        DialogTexts::message(QStringLiteral("Para utilizar o ") + funcionalidade +
                             QStringLiteral(" é necessário ativar a sincronização com a nuvem.")),
        options));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // Nothing means the dialog was left without enabling; false means the settings were visited
    // and the base is still inactive.
    if (!resposta || !resposta->canConvert<bool>()) co_return std::nullopt;
    co_return resposta->toBool();
}
