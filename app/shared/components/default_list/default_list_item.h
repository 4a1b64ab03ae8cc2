#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "app/shared/components/default_list/default_list_tile.h"

// One row of a list page: the tile to draw and the record it shows. In selection mode a tap
// closes the page with `onPop(record)`, the record itself when no `onPop` is given. `key`
// names the row, as an object name names a widget.
template <class T>
struct DefaultListItem {
    DefaultListTile tile{};
    T record{};
    QString key{};
    std::function<QVariant(const T&)> onPop{};
};
