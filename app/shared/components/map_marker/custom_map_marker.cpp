/*
 * Paints a round map pin with a shadow, pointer and icon, and can make it bob. Every measure
 * derives from the badge's box: the size hint adds room around it for the shadow, pointer and
 * highest bounce, so the widget itself never moves or resizes. The animation only changes a
 * vertical offset and asks for a repaint, and painting shifts the whole drawing by that offset.
 */
#include "app/shared/components/map_marker/custom_map_marker.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <cmath>

namespace custom_map_marker {

constexpr qreal kRingWidth = 3;
constexpr qreal kShadowBlur = 8;
constexpr qreal kShadowDrop = 4;
constexpr qreal kPointerWidth = 16;
constexpr qreal kPointerHeight = 8;
constexpr qreal kPointerInset = 12;
constexpr qreal kBounceShare = 0.15;
// Length of one half, so a full rise and fall takes 1600 ms.
constexpr int kBounceMs = 800;

// The usual ease-in-out: slow start, slow end.
QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

QVariantAnimation* halfBounce(qreal from, qreal to, QObject* parent) {
    auto* half = new QVariantAnimation(parent);
    half->setStartValue(from);
    half->setEndValue(to);
    half->setDuration(kBounceMs);
    half->setEasingCurve(easeInOut());
    return half;
}

// A triangle pointing down that fills `box`.
void paintTriangle(QPainter& painter, const QRectF& box, const QColor& color) {
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.left() + box.width() / 2, box.bottom());
    path.lineTo(box.right(), box.top());
    path.closeSubpath();
    painter.fillPath(path, color);
}

}  // namespace custom_map_marker

namespace cmm = custom_map_marker;

CustomMapMarker::CustomMapMarker(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setToolTip(options_.label);
    setStyleSheet(QStringLiteral("QToolTip { background: white; color: black; border: none; border-radius: 8px; "
                                 "padding: 4px 8px; font-size: 12px; font-weight: 400; }"));
    // Comes after the options are stored, as the size is computed from the badge size in them.
    setFixedSize(sizeHint());
    if (!options_.bounce) return;
    auto* run = new QSequentialAnimationGroup(this);
    QVariantAnimation* up = cmm::halfBounce(0.0, 1.0, run);
    // Starts at the value where the rise ends and ends where it begins, so the endless loop has no
    // jump.
    QVariantAnimation* down = cmm::halfBounce(1.0, 0.0, run);
    run->addAnimation(up);
    run->addAnimation(down);
    run->setLoopCount(-1);
    for (QVariantAnimation* half : {up, down}) {
        connect(half, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            // Negative because y grows downwards: a badge of 40 at the top of the bounce gives
            // -0.15 * 40 = -6.
            offset_ = -bounceHeight() * value.toReal();
            update();
        });
    }
    bounce_ = run;
    run->start();
}

qreal CustomMapMarker::bounceHeight() const { return cmm::kBounceShare * options_.badgeSize; }

QRectF CustomMapMarker::badgeRect() const {
    // The space above covers the full bounce and the shadow's blur. For a badge of 40 the box
    // starts at (8, 6 + 8 = 14).
    return QRectF(cmm::kShadowBlur, std::ceil(bounceHeight()) + cmm::kShadowBlur, options_.badgeSize,
                  options_.badgeSize);
}

QSize CustomMapMarker::sizeHint() const {
    const QRectF badge = badgeRect();
    // The pointer and the shadow share the space below, so the larger counts: max(8, 4 + 8) = 12.
    // A badge of 40 ends at (48, 54), which makes the marker 56 by 66.
    const qreal below = std::max(cmm::kPointerHeight, cmm::kShadowDrop + cmm::kShadowBlur);
    return QSize(static_cast<int>(std::ceil(badge.right() + cmm::kShadowBlur)),
                 static_cast<int>(std::ceil(badge.bottom() + below)));
}

void CustomMapMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, offset_);
    const QRectF badge = badgeRect();
    const qreal radius = badge.width() / 2;

    // A soft shadow under the badge, dropped a little.
    const QPointF shadowCentre = badge.center() + QPointF(0, cmm::kShadowDrop);
    const qreal shadowRadius = radius + cmm::kShadowBlur / 2;
    QRadialGradient shadow(shadowCentre, shadowRadius);
    // Full strength up to this stop, then fading out at the rim. For a badge of 40 the radius is
    // 20 and the shadow's 24, so the fade begins at 16 / 24, about 0.67.
    shadow.setColorAt((radius - cmm::kShadowBlur / 2) / shadowRadius, QColor(0, 0, 0, 77));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, shadowRadius, shadowRadius);

    // The pointer hangs from the badge's bottom edge; for a badge of 40 it spans x from 20 to 36,
    // centred on 28.
    cmm::paintTriangle(painter,
                       QRectF(badge.left() + cmm::kPointerInset, badge.bottom(), cmm::kPointerWidth, cmm::kPointerHeight),
                       options_.pointerColor);

    // A pen is centred on its outline, so the circle is drawn 1.5 further in on each side: a badge
    // of 40 gets an outline 37 across, and the ring's outer edge is 40 again.
    const qreal half = cmm::kRingWidth / 2;
    painter.setPen(QPen(options_.borderColor, cmm::kRingWidth));
    painter.setBrush(options_.backgroundColor);
    painter.drawEllipse(badge.adjusted(half, half, -half, -half));

    // Without an icon function the badge stays plain; calling an empty one would throw.
    if (options_.icon) {
        const int iconSize = static_cast<int>(std::lround(options_.iconSize));
        const QPixmap icon = options_.icon(iconSize, options_.iconColor);
        // Takes the pixmap's pixel ratio into account: 50 pixels at a ratio of 2 are shown 25
        // wide, while the source rectangle still covers all 50.
        const QSizeF shown = icon.deviceIndependentSize();
        painter.drawPixmap(QRectF(badge.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), icon,
                           QRectF(icon.rect()));
    }
}
