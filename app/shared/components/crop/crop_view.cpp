/*
 * Shows a picture with a crop rectangle that the mouse moves or resizes, and cuts that rectangle
 * out as PNG. The rectangle is held in picture pixels; painting and hit tests convert it to widget
 * coordinates when needed, so resizing the widget leaves it unchanged. A press notes the corner or
 * body taken and the starting rectangle, and each move derives a new one from that start through
 * constrained(). Presses and cuts are accepted in the ready status alone, reached one event-loop
 * turn after construction and again after a cut.
 */
#include "app/shared/components/crop/crop_view.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "app/shared/components/dialogs/off_ui_thread.h"

#include "app/shared/components/theme/app_theme.h"

namespace crop_view {

constexpr double kHandle = 8;
constexpr double kGrab = 16;
// In picture pixels, while the two above are in widget pixels.
constexpr double kMinSide = 16;

}  // namespace crop_view

CropView::CropView(QImage picture, Settings settings, QWidget* parent)
    : QWidget(parent), image_(std::move(picture)), settings_(settings) {
    setObjectName(QStringLiteral("CropView"));
    setMinimumSize(200, 160);
    setMouseTracking(true);
    setStatus(Status::loading);
    // Told once the owner is connected, as the first move and the ready status.
    QPointer<CropView> self(this);
    QTimer::singleShot(0, this, [self] {
        // A null picture stops here and leaves the status at loading, in which presses and cuts
        // are ignored.
        if (!self || self->image_.isNull()) return;
        self->crop_ = initialRect(self->image_.size(), self->settings_);
        emit self->moved(self->crop_);
        self->setStatus(Status::ready);
        self->update();
    });
}

// The box starts at the wanted fraction, then gives up width or height to meet the ratio. A
// 1600x900 picture at size 1 gives 900x900 at (350, 0) for ratio 1, and 1600x400 at (0, 250) for
// ratio 4.
QRectF CropView::initialRect(QSizeF picture, const Settings& settings) {
    const double size = qBound(0.05, settings.initialSize, 1.0);
    QSizeF box(picture.width() * size, picture.height() * size);
    if (settings.aspectRatio && *settings.aspectRatio > 0) {
        const double ratio = *settings.aspectRatio;
        if (box.width() / box.height() > ratio) {
            box.setWidth(box.height() * ratio);
        } else {
            box.setHeight(box.width() / ratio);
        }
    }
    return QRectF(QPointF((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2), box);
}

void CropView::setStatus(Status status) {
    if (status_ == status) return;
    status_ = status;
    emit statusChanged(status);
}

// Follows the move rule, so the size is cut to the picture, but neither the ratio nor the minimum
// side is applied.
void CropView::setCropRect(const QRectF& rect) {
    crop_ = constrained(rect, Drag::move);
    emit moved(crop_);
    update();
}

void CropView::crop(bool asCircle) {
    if (status_ != Status::ready) return;
    setStatus(Status::cropping);
    // Cut and encoded on a worker: a cut of millions of pixels takes a while to encode, and the
    // page's spinner turns meanwhile.
    auto cut = std::make_shared<QImage>();
    auto png = std::make_shared<QByteArray>();
    // The closure has its own picture and rectangle and touches no member, so a drag still going
    // on doesn't alter the cut. toAlignedRect() rounds outwards: 10.4 to 20.2 becomes 10 to 21.
    std::function<void()> work = [picture = image_, area = crop_.toAlignedRect(), asCircle, cut, png] {
        *cut = picture.copy(area).convertToFormat(QImage::Format_ARGB32);
        if (asCircle) {
            QImage round(cut->size(), QImage::Format_ARGB32);
            round.fill(Qt::transparent);
            QPainter painter(&round);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath circle;
            // Fills the cut's box, so a cut that isn't square gives an ellipse.
            circle.addEllipse(QRectF(QPointF(0, 0), cut->size()));
            painter.setClipPath(circle);
            painter.drawImage(0, 0, *cut);
            painter.end();
            *cut = round;
        }
        QBuffer buffer(png.get());
        buffer.open(QIODevice::WriteOnly);
        if (!cut->save(&buffer, "PNG")) throw std::runtime_error("PNG encoding of the cut failed");
    };
    OffUiThread::run(this, std::move(work), [this, cut, png](std::exception_ptr failure) {
        // Ready comes before the result, so a slot on cropped or failed can ask for another cut at
        // once.
        setStatus(Status::ready);
        if (failure) {
            emit failed(QStringLiteral("Não foi possível cortar a imagem."));
            return;
        }
        emit cropped(*png, *cut);
    });
}

// An 800x400 picture in a 400x400 widget shows at 400x200 from (0, 100). The fit keeps the
// proportions, so toScreen() and toPicture() take one scale from the widths, here 0.5; both need a
// picture that isn't null.
QRectF CropView::shownPicture() const {
    if (image_.isNull()) return {};
    QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QRectF CropView::toScreen(const QRectF& rect) const {
    const QRectF shown = shownPicture();
    const double scale = shown.width() / image_.width();
    return QRectF(shown.topLeft() + rect.topLeft() * scale, rect.size() * scale);
}

QPointF CropView::toPicture(QPointF point) const {
    const QRectF shown = shownPicture();
    const double scale = shown.width() / image_.width();
    return (point - shown.topLeft()) / scale;
}

QRectF CropView::constrained(QRectF rect, Drag corner) const {
    const QRectF bounds(QPointF(0, 0), QSizeF(image_.size()));
    if (corner == Drag::move) {
        // Size first, or a rectangle wider than the picture would give qBound a negative upper
        // limit. In an 800-wide picture, a 300-wide rectangle pushed to 700 stops at 500.
        rect.setSize(rect.size().boundedTo(bounds.size()));
        rect.moveLeft(qBound(0.0, rect.left(), bounds.width() - rect.width()));
        rect.moveTop(qBound(0.0, rect.top(), bounds.height() - rect.height()));
        return rect;
    }
    rect = rect.normalized().intersected(bounds);
    // Too small a result gives back the last accepted rectangle.
    if (rect.width() < crop_view::kMinSide || rect.height() < crop_view::kMinSide) return crop_;
    if (settings_.aspectRatio && *settings_.aspectRatio > 0) {
        // The dragged corner follows the pointer's width; the opposite corner stays put.
        const double ratio = *settings_.aspectRatio;
        double w = rect.width();
        double h = w / ratio;
        const bool top = corner == Drag::topLeft || corner == Drag::topRight;
        const bool left = corner == Drag::topLeft || corner == Drag::bottomLeft;
        // Height left between the fixed edge and the picture's border. With ratio 1 in a 400x300
        // picture, dragging the bottom right corner of a rectangle at (100, 100) to (350, 250)
        // asks for 250x250, but 200 is left, so it becomes 200x200.
        const double roomH = top ? rect.bottom() : bounds.height() - rect.top();
        if (h > roomH) {
            h = roomH;
            w = h * ratio;
        }
        const double x = left ? rect.right() - w : rect.left();
        const double y = top ? rect.bottom() - h : rect.top();
        rect = QRectF(x, y, w, h);
    }
    return rect;
}

void CropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), AppTheme::background());
    if (image_.isNull()) return;
    const QRectF shown = shownPicture();
    painter.drawImage(shown, image_);
    if (status_ == Status::loading || crop_.isEmpty()) return;
    const QRectF area = toScreen(crop_);
    QPainterPath outside;
    outside.addRect(shown);
    QPainterPath inside;
    if (settings_.circle) {
        inside.addEllipse(area);
    } else {
        inside.addRect(area);
    }
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 130));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inside);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::current().colors().primary);
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        painter.drawEllipse(corner, crop_view::kHandle, crop_view::kHandle);
    }
}

void CropView::mousePressEvent(QMouseEvent* event) {
    if (status_ != Status::ready) return;
    const QRectF area = toScreen(crop_);
    const QPointF at = event->position();
    const auto near = [&at](QPointF corner) { return QLineF(at, corner).length() <= crop_view::kGrab; };
    // Corners are tried before the body because their reach overlaps it.
    if (near(area.topLeft())) drag_ = Drag::topLeft;
    else if (near(area.topRight())) drag_ = Drag::topRight;
    else if (near(area.bottomLeft())) drag_ = Drag::bottomLeft;
    else if (near(area.bottomRight())) drag_ = Drag::bottomRight;
    else if (area.contains(at)) drag_ = Drag::move;
    else drag_ = Drag::none;
    dragStart_ = toPicture(at);
    dragRect_ = crop_;
}

void CropView::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::none) return;
    const QPointF at = toPicture(event->position());
    // Starts from the rectangle at the press, not the latest one, so going 50 pixels past the
    // border and back restores the same place.
    QRectF next = dragRect_;
    switch (drag_) {
        case Drag::move: next.translate(at - dragStart_); break;
        case Drag::topLeft: next.setTopLeft(at); break;
        case Drag::topRight: next.setTopRight(at); break;
        case Drag::bottomLeft: next.setBottomLeft(at); break;
        case Drag::bottomRight: next.setBottomRight(at); break;
        case Drag::none: break;
    }
    crop_ = constrained(next, drag_);
    emit moved(crop_);
    update();
}

void CropView::mouseReleaseEvent(QMouseEvent*) { drag_ = Drag::none; }
