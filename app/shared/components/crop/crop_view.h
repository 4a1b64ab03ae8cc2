#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <optional>

// The interactive crop area: the picture fitted into the widget, a crop rectangle the
// operator moves and resizes by its corner handles (the picture itself never zooms or pans),
// an optional fixed width-to-height ratio and a circle mask. It reports its status and every
// move of the rectangle, and cuts the picture on request.
class CropView : public QWidget {
    Q_OBJECT
public:
    enum class Status { nothing, loading, ready, cropping };

    struct Settings {
        std::optional<double> aspectRatio;
        bool circle = false;
        // The starting rectangle's size as a fraction of the picture.
        double initialSize = 1.0;
    };

    // `picture` decoded already (the page decodes a picked file once, off its thread).
    CropView(QImage picture, Settings settings, QWidget* parent = nullptr);

    Status status() const { return status_; }
    // The rectangle in the picture's pixels.
    QRectF cropRect() const { return crop_; }
    void setCropRect(const QRectF& rect);

    // Cuts the rectangle (or the circle inside it, transparent around) on a worker and hands the
    // PNG bytes, with the cut picture they encode, to `cropped`; the status is `cropping` until
    // then.
    void crop(bool asCircle);

    static QRectF initialRect(QSizeF picture, const Settings& settings);

signals:
    void statusChanged(CropView::Status status);
    void moved(const QRectF& rect);
    void cropped(const QByteArray& png, const QImage& cut);
    void failed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { none, move, topLeft, topRight, bottomLeft, bottomRight };

    void setStatus(Status status);
    QRectF shownPicture() const;
    QRectF toScreen(const QRectF& rect) const;
    QPointF toPicture(QPointF point) const;
    QRectF constrained(QRectF rect, Drag corner) const;

    QImage image_;
    Settings settings_;
    QRectF crop_;
    Status status_ = Status::nothing;
    Drag drag_ = Drag::none;
    QPointF dragStart_;
    QRectF dragRect_;
};
