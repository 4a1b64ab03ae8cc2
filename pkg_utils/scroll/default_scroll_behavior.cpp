#include "pkg_utils/scroll/default_scroll_behavior.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

DefaultScrollBehavior* DefaultScrollBehavior::apply(QAbstractScrollArea* area) {
    return new DefaultScrollBehavior(area);
}

DefaultScrollBehavior::DefaultScrollBehavior(QAbstractScrollArea* area)
    : QObject(area), area_(area), viewport_(area->viewport()) {
    area->viewport()->installEventFilter(this);
}

bool DefaultScrollBehavior::eventFilter(QObject* watched, QEvent* event) {
    // Compared without asking the area: the viewport still sends events while the area
    // deletes its children, when the area is no longer a scroll area.
    if (watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            pressed_ = true;
            dragging_ = false;
            pressPos_ = mouse->globalPosition().toPoint();
            startValues_ = {area_->horizontalScrollBar()->value(),
                            area_->verticalScrollBar()->value()};
            return false;
        }
        case QEvent::MouseMove: {
            if (!pressed_) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint delta = mouse->globalPosition().toPoint() - pressPos_;
            if (!dragging_ && delta.manhattanLength() < QApplication::startDragDistance()) {
                return false;
            }
            dragging_ = true;
            area_->horizontalScrollBar()->setValue(startValues_.x() - delta.x());
            area_->verticalScrollBar()->setValue(startValues_.y() - delta.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const bool wasDragging = dragging_;
            pressed_ = false;
            dragging_ = false;
            // The end of a drag is not a click on what lies under the pointer.
            return wasDragging;
        }
        default:
            return false;
    }
}
