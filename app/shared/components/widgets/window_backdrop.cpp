/*
 * Keeps a picture of the windows beneath and paints it under the barrier colour. Being shown,
 * resized or given a new list takes the picture at once; events of the windows beneath, seen
 * through an event filter, queue a retake instead. The windows are held by QPointer, so a
 * destroyed one turns null and is passed over.
 */
#include "app/shared/components/widgets/window_backdrop.h"

#include <QEvent>
#include <QPainter>

#include "app/shared/components/theme/app_theme.h"

WindowBackdrop::WindowBackdrop(QColor barrier, QWidget* parent) : QWidget(parent), barrier_(barrier) {
    // Qt need not clear the widget first, because paintEvent begins by filling the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowBackdrop::~WindowBackdrop() {
    for (const QPointer<QWidget>& window : beneath_) {
        if (window) window->removeEventFilter(this);
    }
}

void WindowBackdrop::setWindowsBeneath(const QList<QWidget*>& windows) {
    for (const QPointer<QWidget>& window : beneath_) {
        if (window) window->removeEventFilter(this);
    }
    beneath_.clear();
    for (QWidget* window : windows) {
        // Grabbing its own window would draw this backdrop into its own picture.
        if (!window || window == this->window()) continue;
        beneath_.append(window);
        window->installEventFilter(this);
    }
    if (isVisible()) retake();
}

QList<QWidget*> WindowBackdrop::windowsBeneath() const {
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : beneath_) {
        if (window) windows.append(window);
    }
    return windows;
}

void WindowBackdrop::setBarrier(QColor barrier) {
    barrier_ = barrier;
    update();
}

void WindowBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Where no window lies beneath (the desktop, past a window's edge) the page's own
    // background stands in for it.
    painter.fillRect(rect(), AppTheme::background());
    painter.drawPixmap(0, 0, picture_);
    painter.fillRect(rect(), barrier_);
}

void WindowBackdrop::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    retake();
}

void WindowBackdrop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) retake();
}

bool WindowBackdrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (isVisible()) retakeSoon();
        break;
    default: break;
    }
    // The filter only watches; the window still gets its event.
    return QWidget::eventFilter(watched, event);
}

void WindowBackdrop::retakeSoon() {
    // A window beneath asks to repaint before it paints; one picture per turn of the event
    // loop, taken after it has.
    if (retakePending_) return;
    retakePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the retake, so an event that comes during it can queue another.
            retakePending_ = false;
            if (isVisible()) retake();
        },
        Qt::QueuedConnection);
}

void WindowBackdrop::retake() {
    picture_ = QPixmap();
    // Under an opaque barrier, or with no area, nothing of the picture would be seen, so no window
    // is grabbed.
    if (barrier_.alpha() == 255 || size().isEmpty()) {
        update();
        return;
    }
    // Sized in device pixels: 100 by 50 at a ratio of 1.5 gives 150 by 75, while the painter goes
    // on in logical pixels.
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const QPointer<QWidget>& window : beneath_) {
        if (!window || !window->isVisible()) continue;
        // A window at 100, 50 under a backdrop at 130, 80 is drawn at -30, -30, so the two line up
        // on the screen.
        painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
    }
    painter.end();
    picture_ = picture;
    update();
}
