#include "app/shared/components/popup_menu/popup_menu_shortcut_listener.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

PopupMenuShortcutListener::PopupMenuShortcutListener(QWidget* content, QList<DefaultPopupMenuItem> items,
                                                     QWidget* parent)
    : QWidget(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("PopupMenuShortcutListener"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (content) column->addWidget(content);
}

void PopupMenuShortcutListener::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the popup window itself became active, or the focus would go back to it.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::PopupFocusReason); });
}

void PopupMenuShortcutListener::keyPressEvent(QKeyEvent* event) {
    heldKeys_.insert(event->key());
    event->ignore();
}

void PopupMenuShortcutListener::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) heldKeys_.remove(event->key());
    event->ignore();
}

void PopupMenuShortcutListener::focusOutEvent(QFocusEvent* event) {
    // Keys released while the focus is elsewhere are never reported here.
    heldKeys_.clear();
    QWidget::focusOutEvent(event);
}
