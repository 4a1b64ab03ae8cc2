#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

#include "app/shared/components/popup_menu/default_popup_menu_item.h"

// Holds the keyboard focus of an open popup menu so that the keys reach the shortcut scope
// around it (the ShortcutButton contents of its entries); it keeps the keys held down and
// lets every key event pass on.
class PopupMenuShortcutListener : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `content`.
    PopupMenuShortcutListener(QWidget* content, QList<DefaultPopupMenuItem> items, QWidget* parent = nullptr);

    const QSet<int>& heldKeys() const { return heldKeys_; }
    const QList<DefaultPopupMenuItem>& items() const { return items_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QList<DefaultPopupMenuItem> items_;
    QSet<int> heldKeys_;
};
