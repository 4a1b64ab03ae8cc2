/*
 * Renders the blurred and veiled picture once, in the constructor, and stretches that stored image
 * over the widget at each paint, so repainting never repeats the blur.
 */
#include "app/shared/components/widgets/blur.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

Blur::Blur(const QImage& image, double strength, double opacity, QWidget* parent)
    : QWidget(parent), image_(blurred(image, strength, opacity)) {
    setObjectName(QStringLiteral("Blur"));
}

QImage Blur::blurred(const QImage& image, double strength, double opacity) {
    // A null image has no size to paint on.
    if (image.isNull()) return image;
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The sharp picture under the blur keeps the edges from fading into transparency.
    painter.drawImage(0, 0, image);
    if (strength > 0) {
        QGraphicsScene scene;
        auto* item = scene.addPixmap(QPixmap::fromImage(image));
        auto* effect = new QGraphicsBlurEffect;
        // A blur radius of about three standard deviations of the strength.
        effect->setBlurRadius(strength * 3);
        effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
        item->setGraphicsEffect(effect);
        const QRectF bounds(QPointF(0, 0), QSizeF(image.size()));
        // Source and target are the same rectangle, so the picture is drawn at its own scale and
        // blur that spreads past its edges is cut off.
        scene.render(&painter, bounds, bounds);
    }
    if (opacity > 0) {
        QColor veil(Qt::white);
        // Caps the alpha at 1, the top of the range setAlphaF takes; 1.5 gives a solid white veil.
        veil.setAlphaF(static_cast<float>(std::min(1.0, opacity)));
        painter.fillRect(result.rect(), veil);
    }
    return result;
}

void Blur::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawImage(rect(), image_);
}
