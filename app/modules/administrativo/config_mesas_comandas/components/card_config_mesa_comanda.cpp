/*
 * Draws a card onto the caller's painter in layers: body and corner mark under a rounded clip,
 * then border, text and dot without it. The outer save and restore hand the painter back as it
 * came, so one card's pen, font or clip can't leak into the next.
 */
#include "app/modules/administrativo/config_mesas_comandas/components/card_config_mesa_comanda.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include "app/shared/components/theme/app_theme.h"

namespace CardConfigMesaComanda {

void paint(QPainter& p, const QRect& area, const QString& texto, const QColor& cor, bool selecionado, int tamanhoCanto) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath contorno;
    contorno.addRoundedRect(QRectF(area), kRaio, kRaio);
    p.setClipPath(contorno);
    p.fillRect(area, selecionado ? cor : QColor(Qt::white));

    // The corner mark: a square turned by 45 degrees about the card's corner.
    p.save();
    // The square is centred on the corner and the clip keeps just the part inside the card: at 28
    // it shows as a triangle reaching 28 / √2, about 20 pixels, along the top and left edges.
    p.translate(area.topLeft());
    p.rotate(-45);
    p.fillRect(QRectF(-tamanhoCanto / 2.0, -tamanhoCanto / 2.0, tamanhoCanto, tamanhoCanto), cor);
    p.restore();

    p.setClipping(false);
    p.setPen(QPen(cor, 2.2));
    p.setBrush(Qt::NoBrush);
    // The inset is half the 2.2 pen, so the stroke's outer side falls on the card's edge instead
    // of beyond it.
    p.drawRoundedRect(QRectF(area).adjusted(1.1, 1.1, -1.1, -1.1), kRaio, kRaio);

    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    p.setFont(AppTheme::current().font(soDigitos.match(texto).hasMatch() ? 22 : 15));
    p.setPen(selecionado ? QColor(Qt::white) : AppTheme::onSurface());
    p.drawText(area.adjusted(6, 0, -6, 0), Qt::AlignCenter, p.fontMetrics().elidedText(texto, Qt::ElideRight, area.width() - 12));

    const double raioPonto = tamanhoCanto * 0.07 + 1;
    const QPointF ponto = selecionado ? QPointF(area.right() - 8 - raioPonto, area.bottom() - 8 - raioPonto)
                                      : QPointF(area.left() + 8 + raioPonto, area.top() + 8 + raioPonto);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(ponto, raioPonto, raioPonto);
    p.restore();
}

}  // namespace CardConfigMesaComanda
