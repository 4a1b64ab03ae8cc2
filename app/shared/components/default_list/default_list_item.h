#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// One row of a list page: the tile to draw and the record it shows. In selection mode a tap
// closes the page with `onPop(record)`, the record itself when no `onPop` is given.
template <class T>
struct DefaultListItem {
    QWidget* tile = nullptr;
    T record{};
    QString key{};
    std::function<QVariant(const T&)> onPop{};
};
