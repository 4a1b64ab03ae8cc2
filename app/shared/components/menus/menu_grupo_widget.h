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
