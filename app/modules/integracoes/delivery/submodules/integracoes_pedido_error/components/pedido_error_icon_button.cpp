/*
 * Paints a warning icon with a count badge over its corner. setQuantidade stores the count, shows
 * the button only above zero and asks for a repaint; paintEvent then draws everything itself from
 * the stored count.
 */
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/pedido_error_icon_button.h"

#include <QPainter>
#include <algorithm>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

PedidoErrorIconButton::PedidoErrorIconButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("btn pedidos com erro"));
    setToolTip(QStringLiteral("Pedidos com erro"));
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIcon(QIcon(AppIcons::warningRounded(24, Qt::black)));
    setIconSize(QSize(24, 24));
    setFixedSize(44, 40);
    // Matches the initial count of 0; the first positive setQuantidade shows it.
    setVisible(false);
}

void PedidoErrorIconButton::setQuantidade(int quantidade) {
    quantidade_ = quantidade;
    setText(QString::number(quantidade));
    setVisible(quantidade > 0);
    update();
}

void PedidoErrorIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the fixed 44 by 40 button this puts the icon at (10, 10), 2 pixels below centre to leave
    // room for the badge.
    const QRect areaIcone((width() - 24) / 2, (height() - 24) / 2 + 2, 24, 24);
    icon().paint(&painter, areaIcone);
    const QString texto = QString::number(quantidade_);
    QFont fonte = AppTheme::current().font(11, QFont::DemiBold);
    painter.setFont(fonte);
    // Never narrower than its height of 18, so a short number gets a circle: 7 pixels of text give
    // max(18, 15) = 18, while 14 give 22, a pill.
    const int largura = std::max(18, painter.fontMetrics().horizontalAdvance(texto) + 8);
    const QRectF selo(areaIcone.right() - largura / 2.0 + 2, 1, largura, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::error());
    painter.drawRoundedRect(selo, 9, 9);
    painter.setPen(Qt::white);
    painter.drawText(selo, Qt::AlignCenter, texto);
}
