#include "app/modules/pdv/components/listagem_filtrada/badge_cancelada.h"

#include <QFontMetrics>
#include <QPainter>

void BadgeCancelada::desenhar(QPainter* painter, QPoint canto, int altura, const QFont& base, const QColor& cor) {
    QFont pequena = base;
    pequena.setPixelSize(11);
    const QString badge = QStringLiteral("Cancelada");
    const QRect caixa(canto, QSize(QFontMetrics(pequena).horizontalAdvance(badge) + 12, altura));
    QColor fundo = cor;
    fundo.setAlphaF(0.1);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fundo);
    painter->drawRoundedRect(caixa, 6, 6);
    painter->setFont(pequena);
    painter->setPen(cor);
    painter->drawText(caixa, Qt::AlignCenter, badge);
    painter->restore();
}
