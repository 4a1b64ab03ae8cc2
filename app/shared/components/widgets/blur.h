#pragma once

#include <QImage>
#include <QWidget>

// A picture seen through frosted glass: blurred by `strength` in both directions under a
// white veil of `opacity`, kept within the picture's bounds.
class Blur : public QWidget {
    Q_OBJECT
public:
    Blur(const QImage& image, double strength, double opacity, QWidget* parent = nullptr);

    // The picture as the widget draws it, at the picture's own size.
    static QImage blurred(const QImage& image, double strength, double opacity);

    QSize sizeHint() const override { return image_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
