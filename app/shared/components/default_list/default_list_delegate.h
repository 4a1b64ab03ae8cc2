#pragma once

#include <QStyledItemDelegate>

// Paints a list row from its DefaultListTile as the kit's rows look: 16 across and 10 down
// of margin, the title in 16-pixel semi-bold, the line under it small and grey, the optional
// letter badge before them and pill after them, a thin divider under the row, and a light
// tint under the pointer or on the current row while the list has the focus.
class DefaultListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
