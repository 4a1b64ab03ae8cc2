/*
 * Gives a status its badge look in two ways: as a label styled once at construction, and as a
 * static painting routine for callers that have only a painter and a box.
 */
#include "app/shared/components/info/status_widget.h"

#include <QPainter>

QColor StatusWidget::colorOf(StatusWidgetEnum kind) {
    switch (kind) {
    case StatusWidgetEnum::aviso: return QColor(0xfb, 0x8c, 0x00);
    case StatusWidgetEnum::erro: return QColor(0xf4, 0x51, 0x1e);
    case StatusWidgetEnum::sucesso: return QColor(0x43, 0xa0, 0x47);
    }
    // Reached only by a value outside the enumerators, which gets the same green as `sucesso`.
    return QColor(0x43, 0xa0, 0x47);
}

StatusWidget::StatusWidget(const QString& label, StatusWidgetEnum kind, QWidget* parent) : QLabel(label, parent) {
    const QColor color = colorOf(kind);
    // An alpha of 26 out of 255 is about 10 %, matching the 0.1 used in pintar().
    setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2, %3, %4, 26); border-radius: 6px; "
                                 "padding: 3px 10px; font-size: 13px; font-weight: 600; }")
                      .arg(color.name())
                      .arg(color.red())
                      .arg(color.green())
                      .arg(color.blue()));
    // The badge may shrink below its hint in width but does not stretch with its layout.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setToolTip(label);
}

void StatusWidget::pintar(QPainter* painter, const QRect& caixa, const QString& texto, const QColor& cor,
                          const QFont& fonte) {
    QColor fundo = cor;
    fundo.setAlphaF(0.1);
    // Saved and restored so the pen, brush and font set here do not leak into the caller's next
    // drawing.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fundo);
    painter->drawRoundedRect(caixa, 6, 6);
    painter->setFont(fonte);
    painter->setPen(cor);
    painter->drawText(caixa, Qt::AlignCenter, texto);
    painter->restore();
}
