#pragma once

#include <QWidget>
#include <functional>

#include "app/shared/components/popup_menu/default_popup_menu_item.h"

// The drawn row of one popup-menu entry, of the entry's height; a disabled one is greyed and
// can't be picked, though controls inside it still work. The menu tells it what picking does.
class PopupMenuEntry : public QWidget {
    Q_OBJECT
public:
    explicit PopupMenuEntry(DefaultPopupMenuItem item, QWidget* parent = nullptr);

    const DefaultPopupMenuItem& item() const { return item_; }
    void setOnPicked(std::function<void()> onPicked) { onPicked_ = std::move(onPicked); }
    // Marked by the keyboard.
    void setHighlighted(bool highlighted);
    bool highlighted() const { return highlighted_; }
    void pick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    DefaultPopupMenuItem item_;
    std::function<void()> onPicked_;
    bool highlighted_ = false;
};
