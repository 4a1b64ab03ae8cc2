#pragma once

#include <QGraphicsEffect>

class QVariantAnimation;

// Draws its widget scaled about its centre by an animation from 1.0 to 1.05 (300 ms, ease
// out), to draw the eye to a box. It rests at 1.0, where the widget is drawn as usual.
class HighlightScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit HighlightScaleEffect(QObject* parent = nullptr);

    static constexpr int kDurationMs = 300;
    static constexpr double kScale = 1.05;

    double scale() const { return scale_; }
    // Grows to the full scale and back once.
    void pulse();

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    void setScale(double scale);

    QVariantAnimation* animation_;
    double scale_ = 1.0;
};
