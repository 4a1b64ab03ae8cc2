/*
 * Measures the fixed label at 11 px, adds 12 px to its width as room at the sides, and leaves the
 * drawing to StatusWidget::pintar().
 */
#include "app/modules/pdv/components/listagem_filtrada/badge_cancelada.h"

#include <QFontMetrics>

#include "app/shared/components/info/status_widget.h"

void BadgeCancelada::desenhar(QPainter* painter, QPoint canto, int altura, const QFont& base, const QColor& cor) {
    QFont pequena = base;
    pequena.setPixelSize(11);
    const QString badge = QStringLiteral("Cancelada");
    const QRect caixa(canto, QSize(QFontMetrics(pequena).horizontalAdvance(badge) + 12, altura));
    StatusWidget::pintar(painter, caixa, badge, cor, pequena);
}
