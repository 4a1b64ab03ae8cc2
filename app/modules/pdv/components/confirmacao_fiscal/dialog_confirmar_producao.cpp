/*
 * Holds back a confirmation until a countdown ends. The constructor builds the card and starts a
 * one-second timer; each tick lowers the shared counter, and a single refresh method derives both
 * the waiting text and the button's state from it. That refresh also runs when the dialog is
 * shown, because the button may not be found before then. The static show launches the route and
 * turns its answer into a bool.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/time/app_timer.h"

DialogConfirmarProducao::DialogConfirmarProducao(QWidget* context, EnumModelo modelo)
    : DialogRoute(context), timer_(new AppTimer(this)) {
    setObjectName(QStringLiteral("DialogConfirmarProducao"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* icone = new QLabel(QStringLiteral("⚠"), content);
    icone->setFont(AppTheme::current().font(46));
    icone->setStyleSheet(QStringLiteral("color: #B71C1C;"));
    icone->setAlignment(Qt::AlignCenter);
    column->addWidget(icone);
    auto* atencao = new QLabel(QStringLiteral("Atenção!"), content);
    atencao->setFont(AppTheme::current().font(18, QFont::Bold));
    atencao->setStyleSheet(QStringLiteral("color: #B71C1C;"));
    atencao->setAlignment(Qt::AlignCenter);
    column->addWidget(atencao);
    auto* texto = new QLabel(EnumModeloHelper::descricao(modelo) +
                                 QStringLiteral(" será transmitida em ambiente de <b>PRODUÇÃO</b>."),
                             content);
    texto->setObjectName(QStringLiteral("Texto producao"));
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    column->addWidget(texto);
    // Must exist before the first atualizar call below, which uses this pointer without a null
    // check.
    aguarde_ = new QLabel(content);
    aguarde_->setObjectName(QStringLiteral("Texto aguarde"));
    aguarde_->setStyleSheet(QStringLiteral("color: #757575;"));
    aguarde_->setAlignment(Qt::AlignCenter);
    column->addWidget(aguarde_);
    QPointer<DialogConfirmarProducao> self(this);
    DefaultDialogOptions options;
    options.width = 420;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"),
                                                                   [self] { if (self) self->closeRoute(true); })};
    setCard(new PopScopeWidget(new DefaultDialog(content, options), false));
    timer_->setInterval(1000);
    connect(timer_, &AppTimer::timeout, this, &DialogConfirmarProducao::contar);
    // Puts the full count on screen at once; otherwise the label would stay blank until the first
    // tick, a second later.
    atualizar();
    timer_->start();
}

void DialogConfirmarProducao::showEvent(QShowEvent* event) {
    DialogRoute::showEvent(event);
    // The frame draws its buttons once it is shown.
    atualizar();
}

// From 5 the ticks leave 4, 3, 2, 1 and 0, so the fifth one stops the timer and enables the
// button. The clamp keeps the count from going negative, which would disable the button again,
// since only exactly 0 enables it.
void DialogConfirmarProducao::contar() {
    restantes_ = std::max(0, restantes_ - 1);
    if (restantes_ == 0) timer_->stop();
    atualizar();
}

// Safe to repeat: it only redraws from restantes_. The button is looked up by object name until
// found and then kept in a guarded pointer, so a destroyed button is searched for again. Renaming
// "Btn Confirmar" would break the lookup and leave the button without its countdown lock.
void DialogConfirmarProducao::atualizar() {
    if (!confirmar_) confirmar_ = findChild<QAbstractButton*>(QStringLiteral("Btn Confirmar"));
    aguarde_->setText(QStringLiteral("Aguarde %1s para confirmar.").arg(restantes_));
    aguarde_->setVisible(restantes_ > 0);
    if (confirmar_) confirmar_->setEnabled(restantes_ == 0);
}

QCoro::Task<bool> DialogConfirmarProducao::show(QWidget* context, EnumModelo modelo) {
    const RouteAnswer resposta = co_await DialogRoute::launch(new DialogConfirmarProducao(context, modelo));
    co_return resposta && resposta->toBool();
}
