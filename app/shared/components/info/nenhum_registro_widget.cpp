#include "app/shared/components/info/nenhum_registro_widget.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace {

// An empty open box, drawn so it stays sharp at any size.
QPixmap emptyPicture(int width) {
    const int height = width * 3 / 4;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 200.0, height / 150.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xf0, 0xf3));
    p.drawEllipse(QRectF(20, 118, 160, 22));
    const QColor primary = AppTheme::current().colors().primary;
    QColor light = primary;
    light.setAlpha(60);
    QPainterPath back;
    back.moveTo(50, 60);
    back.lineTo(100, 40);
    back.lineTo(150, 60);
    back.lineTo(100, 80);
    back.closeSubpath();
    p.setBrush(light);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(50, 60);
    front.lineTo(100, 80);
    front.lineTo(150, 60);
    front.lineTo(150, 110);
    front.lineTo(100, 130);
    front.lineTo(50, 110);
    front.closeSubpath();
    p.setBrush(QColor(0xdc, 0xdf, 0xe4));
    p.drawPath(front);
    p.setPen(QPen(QColor(0xb8, 0xbd, 0xc4), 2));
    p.drawLine(QPointF(100, 80), QPointF(100, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    p.drawEllipse(QPointF(160, 30), 5, 5);
    p.drawEllipse(QPointF(38, 40), 3, 3);
    return pixmap;
}

}  // namespace

NenhumRegistroWidget::NenhumRegistroWidget(EnumNenhumRegistroIcon, const QString& message, QList<QWidget*> actions,
                                           QWidget* parent)
    : QWidget(parent), message_(message) {
    setObjectName(QStringLiteral("NenhumRegistroWidget"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("NenhumRegistroPicture"));
    picture_->setAlignment(Qt::AlignCenter);
    column->addWidget(picture_);
    if (!message.trimmed().isEmpty()) {
        column->addSpacing(30);
        auto* text = new QLabel(message, this);
        text->setObjectName(QStringLiteral("NenhumRegistroMessage"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppTheme::muted().name()));
        column->addWidget(text);
    }
    if (!actions.isEmpty()) {
        column->addSpacing(15);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (QWidget* action : actions) row->addWidget(action);
        row->addStretch(1);
        column->addLayout(row);
    }
    column->addStretch(1);
}

NenhumRegistroWidget* NenhumRegistroWidget::semFiltragem(QWidget* parent) {
    return new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                    QStringLiteral("Aplique o filtro para exibir os resultados desejados."), {}, parent);
}

void NenhumRegistroWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Half the screen's height on a wide screen, else 80 % of its width; never wider than
    // the space the placeholder has.
    const QSize screen = window() ? window()->size() : size();
    int width = screen.width() > screen.height() ? screen.height() / 2 : screen.width() * 8 / 10;
    width = std::max(80, std::min({width, this->width() - 20, (this->height() - 120) * 4 / 3}));
    if (picture_->pixmap().width() != width) picture_->setPixmap(emptyPicture(width));
}
