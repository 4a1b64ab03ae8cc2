#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "app/shared/components/menus/menu_item.h"

// An entry of a menu: icon, title and the subtitle lines joined by "  •  ", the search words
// highlighted, and the trailing piece. A failure of its tap is shown while it is on screen.
class MenuItemWidget : public QWidget {
    Q_OBJECT
public:
    MenuItemWidget(const MenuItem& item, const QStringList& matches, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void action();
    std::function<void(QWidget*)> onTap_;
};
