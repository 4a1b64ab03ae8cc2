/*
 * Shows a notice with a single action that leads to the settings page, and closes the notice once
 * that page is left. show() builds the label and the card and waits for the card's route to end;
 * the action starts configurar(), which waits for the settings' route and then closes the route
 * the label belongs to. The label is what ties the two coroutines together.
 */
#include "app/modules/rovix/components/google_maps_api_key_nao_configurada_dialog.h"

#include <QLabel>
#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"

namespace google_maps_api_key_nao_configurada_dialog {

// The settings opened over the notice; the notice closes with them, whatever closed them.
QCoro::Task<> configurar(QPointer<QLabel> texto) {
    const RouteResult configuracao =
        Modular::instance().pushNamed(QString::fromLatin1(GoogleMapsApiKeyNaoConfiguradaDialog::kRotaConfiguracao));
    co_await configuracao;
    // The notice may have gone while the settings were open; the guarded pointer is then null and
    // there is no route left to close.
    if (texto) DialogRoute::closeRouteOf(texto);
}

}  // namespace google_maps_api_key_nao_configurada_dialog

namespace GoogleMapsApiKeyNaoConfiguradaDialog {

QCoro::Task<> show(QWidget* context) {
    auto* texto = new QLabel(
        QStringLiteral("A chave de API do Google Maps não está configurada. Por favor, configure-a para continuar."));
    texto->setObjectName(QStringLiteral("Texto chave google maps"));
    texto->setWordWrap(true);
    texto->setFont(AppTheme::current().font(14));
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Chave de API do Google Maps não configurada");
    opcoes.key = QStringLiteral("GoogleMapsApiKeyNaoConfiguradaDialog");
    opcoes.width = 520;
    opcoes.willHaveIntrinsicsWidth = false;
    opcoes.showCancelButton = false;
    // Two lines of text: a scroll bar beside them would only stand in the way.
    opcoes.scrollable = false;
    const QPointer<QLabel> guardado(texto);
    // The task is not awaited: QCoro starts it at the call and it runs on after the handler
    // returns. It gets the guarded pointer by value, so it needs nothing of show()'s frame.
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIGURAR"), QStringLiteral("Btn configurar chave google maps"),
        [guardado] { google_maps_api_key_nao_configurada_dialog::configurar(guardado); })};
    const RouteResult aviso = DialogRoute::showCard(context, new DefaultDialog(texto, opcoes));
    co_await aviso;
}

}  // namespace GoogleMapsApiKeyNaoConfiguradaDialog
