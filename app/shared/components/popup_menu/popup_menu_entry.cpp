/*
 * Draws one menu row and turns a left click or a call of pick() into the callback the menu set.
 * Mouse hover and the keyboard's mark give the same tint, so paintEvent() looks at both.
 */
#include "app/shared/components/popup_menu/popup_menu_entry.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/shared/components/theme/app_theme.h"

PopupMenuEntry::PopupMenuEntry(DefaultPopupMenuItem item, QWidget* parent) : QWidget(parent), item_(std::move(item)) {
    setObjectName(QStringLiteral("PopupMenuEntry"));
    setFixedHeight(item_.height);
    // Only picking is disabled: controls inside a disabled entry (a filter panel) still work.
    if (!item_.enabled) setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(AppTheme::lightGrey().name()));
    setCursor(item_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
}

void PopupMenuEntry::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void PopupMenuEntry::pick() {
    if (item_.enabled && onPicked_) onPicked_();
}

void PopupMenuEntry::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the row still releases here, but outside rect(), so it picks nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        pick();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PopupMenuEntry::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    update();
}

void PopupMenuEntry::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    update();
}

void PopupMenuEntry::paintEvent(QPaintEvent*) {
    // Both marks count, so a row stays tinted under the mouse after the keyboard's mark has moved
    // on.
    if (!item_.enabled || !(highlighted_ || underMouse())) return;
    QPainter painter(this);
    QColor tint = AppTheme::current().colors().primary;
    // 28 of 255 is about 11% opacity; the icon and content are children and paint over the tint.
    tint.setAlpha(28);
    painter.fillRect(rect(), tint);
}
