#pragma once

#include <QWidget>

#include "app/shared/components/menus/menu_item.h"

// One group of a menu as a card (at most 800 wide) with its title and its visible entries,
// the search words highlighted. A group with nothing visible takes no space.
class MenuGrupoWidget : public QWidget {
    Q_OBJECT
public:
    MenuGrupoWidget(MenuGrupo grupo, QStringList matches, QWidget* parent = nullptr);

    // The entries drawn: the visible ones, in order.
    QList<MenuItem> list() const;

    QSize sizeHint() const override;

private:
    MenuGrupo grupo_;
};

// An entry of a menu: icon, title and the subtitle lines joined by "  •  ", the search words
// highlighted, and the trailing piece. A failure of its tap is shown while it is on screen.
class MenuItemWidget : public QWidget {
    Q_OBJECT
public:
    MenuItemWidget(const MenuItem& item, const QStringList& matches, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void action();
    std::function<void(QWidget*)> onTap_;
};

// The "habilitado" badge of an entry whose feature is enabled; only the check mark where
// narrower than 350.
class MenuItemHabilitadoWidget : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemHabilitadoWidget(QWidget* parent = nullptr);
    bool compact() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class QLabel* text_;
};
