/*
 * Draws a turning arc over a faint full ring; a timer that runs only between the show and hide
 * events advances angle_ and asks for a repaint.
 */
#include "app/shared/components/widgets/circular_progress_indicator.h"

#include <QPainter>
#include <QTimer>

#include "app/shared/components/theme/app_theme.h"

CircularProgressIndicator::CircularProgressIndicator(int size, double stroke, QWidget* parent)
    : QWidget(parent), timer_(new QTimer(this)), stroke_(stroke) {
    setObjectName(QStringLiteral("CircularProgressIndicator"));
    setFixedSize(size, size);
    timer_->setInterval(16);
    connect(timer_, &QTimer::timeout, this, [this] {
        // 60 ticks of 16 ms make a turn, about one second; 354 + 6 wraps to 0.
        angle_ = (angle_ + 6) % 360;
        update();
    });
}

void CircularProgressIndicator::paintArc(QPainter& painter, const QRectF& box, int angle,
                                         double stroke, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen track(QColor(color.red(), color.green(), color.blue(), 40), stroke);
    painter.setPen(track);
    // Inset by half the stroke, since the pen straddles its path: a box of 40 with stroke 4 gives
    // a ring from 2 to 38.
    const QRectF ring = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.drawEllipse(ring);
    QPen pen(color, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // drawArc counts sixteenths of a degree anticlockwise, so the negated start makes the arc turn
    // clockwise; angle 90 starts at -1440, the bottom.
    painter.drawArc(ring, -angle * 16, 100 * 16);
    painter.restore();
}

void CircularProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintArc(painter, QRectF(rect()), angle_, stroke_, AppTheme::current().colors().primary);
}

void CircularProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_->start();
}

void CircularProgressIndicator::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}
