/*
 * Grows and shrinks a widget's picture once per pulse without touching its layout or geometry. One
 * animation serves both ways: its values pass through setScale, and the end of the forward run
 * starts it backward. The effect is enabled only while the scale differs from 1.
 */
#include "app/shared/components/buttons/highlight_scale_effect.h"

#include <QPainter>
#include <QVariantAnimation>

HighlightScaleEffect::HighlightScaleEffect(QObject* parent) : QGraphicsEffect(parent), animation_(new QVariantAnimation(this)) {
    animation_->setDuration(kDurationMs);
    animation_->setStartValue(1.0);
    animation_->setEndValue(kScale);
    animation_->setEasingCurve(QEasingCurve::OutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setScale(value.toDouble()); });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        // The backward run also ends in this signal; the direction check keeps the pulse from
        // repeating forever.
        if (animation_->direction() == QAbstractAnimation::Forward) {
            animation_->setDirection(QAbstractAnimation::Backward);
            animation_->start();
        }
    });
    // At rest the widget paints itself directly: no off-screen copy, no cost.
    setEnabled(false);
}

void HighlightScaleEffect::pulse() {
    // A pulse during a running one starts over from 1.0, because start() alone would be ignored.
    animation_->stop();
    animation_->setDirection(QAbstractAnimation::Forward);
    animation_->start();
}

void HighlightScaleEffect::setScale(double scale) {
    scale_ = scale;
    setEnabled(scale_ != 1.0);
    // The bounds depend on scale_, so they are refreshed after it is set; otherwise the enlarged
    // edges could be cut off.
    updateBoundingRect();
    update();
}

QRectF HighlightScaleEffect::boundingRectFor(const QRectF& rect) const {
    const QPointF centre = rect.center();
    // A 200 by 100 widget at 1.05 needs 210 by 105, which is 5 more at each side and 2.5 more
    // above and below.
    return QRectF(centre.x() - rect.width() * scale_ / 2, centre.y() - rect.height() * scale_ / 2,
                  rect.width() * scale_, rect.height() * scale_);
}

void HighlightScaleEffect::draw(QPainter* painter) {
    if (scale_ == 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the centre to the origin, scaling and moving back keeps the centre fixed; scaling
    // alone would push the picture away from it.
    painter->translate(box.center());
    painter->scale(scale_, scale_);
    painter->translate(-box.center());
    painter->drawPixmap(offset, picture);
    painter->restore();
}
