#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QTimer;

// The spinning arc shown while something runs.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgressIndicator(int size = 40, double stroke = 4.0,
                                       QWidget* parent = nullptr);

    // Draws the arc at `angle` degrees inside `box`.
    static void paintArc(QPainter& painter, const QRectF& box, int angle, double stroke,
                         const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* timer_;
    int angle_ = 0;
    double stroke_;
};
