/*
 * Builds a notice from an icon and a sentence naming the document model, then suspends until the
 * route closes. The button closes the route with true, and show reduces whatever comes back to a
 * bool, so a caller needs to handle only yes or no.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

QCoro::Task<bool> DialogConfirmarHomologacao::show(QWidget* context, EnumModelo modelo) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("DialogConfirmarHomologacao"));
    // Guards the button's handler against a route that is already gone.
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* icone = new QLabel(QStringLiteral("⚠"), content);
    icone->setFont(AppTheme::current().font(40));
    icone->setStyleSheet(QStringLiteral("color: #F9A825;"));
    icone->setAlignment(Qt::AlignCenter);
    column->addWidget(icone);
    auto* texto = new QLabel(EnumModeloHelper::descricao(modelo) + QStringLiteral(" será transmitida em ambiente de homologação."),
                             content);
    texto->setObjectName(QStringLiteral("Texto homologacao"));
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    column->addWidget(texto);
    DefaultDialogOptions options;
    options.width = 420;
    options.requestFocus = true;
    // A notice with one answer: Enter gives it, as the button does.
    options.isConfirmation = true;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"),
                                                                   [self] { if (self) self->closeRoute(true); })};
    // The false given to PopScopeWidget is what keeps a tap outside from dismissing the notice, so
    // the wrapper has to stay around the card.
    route->setCard(new PopScopeWidget(new DefaultDialog(content, options), false));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // A route closed without a value leaves the answer empty. Testing it first makes that case
    // false and avoids dereferencing nothing.
    co_return resposta && resposta->toBool();
}
