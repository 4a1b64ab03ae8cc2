/*
 * Shows a thin clickable bar with two outcomes, each given as a callback. A left click on the bar
 * starts a coroutine that asks for confirmation and runs the permit callback only on a yes; the
 * close button runs the other callback directly. The bar never hides itself, so that is left to
 * whoever supplies the callbacks.
 */
#include "app/modules/dashboard/components/aviso_permitir_notificacoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

AvisoPermitirNotificacoes::AvisoPermitirNotificacoes(std::function<void()> permitir, std::function<void()> fechar, QWidget* parent)
    : QFrame(parent), permitir_(std::move(permitir)) {
    setObjectName(QStringLiteral("AvisoPermitirNotificacoes"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(40);
    QColor fundo = AppTheme::current().colors().primary;
    fundo.setAlphaF(0.1);
    // HexArgb keeps the alpha of 0.1 in the colour text; the default name() would drop it and
    // paint the bar in the solid primary colour.
    setStyleSheet(QStringLiteral("QFrame#AvisoPermitirNotificacoes { background: %1; }").arg(fundo.name(QColor::HexArgb)));
    const QColor primaria = AppTheme::current().colors().primary;
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(42, 0, 8, 0);
    auto* texto = new QLabel(QStringLiteral("Permitir notificações"));
    texto->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 500;").arg(primaria.name()));
    texto->setAttribute(Qt::WA_TransparentForMouseEvents);
    linha->addWidget(texto, 1);
    fechar_ = new QToolButton;
    fechar_->setObjectName(QStringLiteral("AvisoPermitirNotificacoes fechar"));
    fechar_->setAutoRaise(true);
    fechar_->setIcon(QIcon(AppIcons::close(20, primaria)));
    linha->addWidget(fechar_);
    // The close callback lives in this lambda and not in a member, since nothing else uses it. An
    // empty function is accepted and makes the click do nothing.
    connect(fechar_, &QToolButton::clicked, this, [fechar = std::move(fechar)] {
        if (fechar) fechar();
    });
}

void AvisoPermitirNotificacoes::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // With the fixed height of 40 the valid rows are 0 to 39, so a release at y = 40 no longer
    // counts as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) confirmar();
}

QCoro::Task<> AvisoPermitirNotificacoes::confirmar() {
    QPointer<AvisoPermitirNotificacoes> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("IR PARA CONFIGURAÇÕES");
    QCoro::Task<bool> perguntando =
        ConfirmDialog::confirm(this, QStringLiteral("Serviço em segundo plano"),
                               QStringLiteral("Permita as notificações para o aplicativo executar tarefas em segundo plano."), opcoes);
    const bool confirmado = co_await std::move(perguntando);
    // The bar can disappear while the question is open, so self is tested before the member is
    // read through it.
    if (confirmado && self && self->permitir_) self->permitir_();
}
