/*
 * Asks whether to cancel the payments and returns the answer; it cancels nothing itself, so acting
 * on a true result is up to the caller. Both buttons close the route with a bool, and `show`
 * resumes when the route ends.
 */
#include "app/modules/pdv/components/cancelar_pagamentos_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"

QCoro::Task<bool> CancelarPagamentosDialog::show(QWidget* context, std::optional<QString> texto, bool notaPix) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("CancelarPagamentosDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The default question is used only when `texto` is nullopt; an empty string that was passed
    // in would be shown as it is.
    auto* pergunta = new QLabel(texto.value_or(QStringLiteral("Deseja cancelar os pagamentos? Os valores não salvos serão "
                                                              "cancelados e a venda não será finalizada.")),
                                content);
    pergunta->setObjectName(QStringLiteral("Texto cancelar pagamentos"));
    pergunta->setWordWrap(true);
    column->addWidget(pergunta);
    // Added only on request: the dialog does not look at the payments, so the caller has to know
    // whether one was made with Pix.
    if (notaPix) {
        auto* nota = new QLabel(QStringLiteral("ⓘ O valor pago com Pix não será estornado."), content);
        nota->setObjectName(QStringLiteral("Nota pix"));
        nota->setStyleSheet(QStringLiteral("color: #757575;"));
        nota->setFont(AppTheme::current().font(13));
        column->addWidget(nota);
    }
    DefaultDialogOptions options;
    options.title = QStringLiteral("Cancelar pagamentos");
    options.width = 460;
    // NÃO already is the way out, so the dialog's own cancel button would be a second one.
    options.showCancelButton = false;
    // The callbacks hold the route through a QPointer, which turns null when the route is
    // destroyed, so a late click does nothing.
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("NÃO"), QStringLiteral("Btn nao"),
                                 [self] { if (self) self->closeRoute(false); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("SIM"), QStringLiteral("Btn sim"), [self] { if (self) self->closeRoute(true); })};
    route->setCard(new DefaultDialog(content, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A route that ends without an answer counts as NÃO, so payments are cancelled only on an
    // explicit SIM.
    co_return answer && answer->toBool();
}
