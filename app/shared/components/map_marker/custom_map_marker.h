#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QAbstractAnimation;

// The pin of a place on the delivery map (the store, the customer, the driver): a round badge
// with an icon, a small pointer under it and the place's name as its tooltip. A moving thing
// bobs up and down for as long as it is shown.
class CustomMapMarker : public QWidget {
    Q_OBJECT
public:
    // Draws an icon at a size in a colour, as the kit's icons do.
    using Icon = std::function<QPixmap(int size, const QColor& color)>;

    struct Options {
        QString label{};
        Icon icon{};
        QColor borderColor{};
        QColor pointerColor{};
        QColor backgroundColor{Qt::white};
        QColor iconColor{};
        qreal badgeSize = 40;
        qreal iconSize = 25;
        bool bounce = false;
    };

    explicit CustomMapMarker(Options options, QWidget* parent = nullptr);

    // The badge's box at rest, in the marker's coordinates; the pointer hangs below it and the
    // rest of the marker is room for the shadow and the bounce.
    QRectF badgeRect() const;
    // How far the badge stands above its place right now (0 at rest, negative while raised).
    qreal bounceOffset() const { return offset_; }
    // The endless up-and-down run; null for a still marker.
    QAbstractAnimation* bounceAnimation() const { return bounce_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal bounceHeight() const;

    Options options_;
    QAbstractAnimation* bounce_ = nullptr;
    qreal offset_ = 0;
};
