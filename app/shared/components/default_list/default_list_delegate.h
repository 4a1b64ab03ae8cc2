#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Paints a list row from its DefaultListTile as the kit's rows look: 16 across and 10 down
// of margin, the title in 16-pixel semi-bold, the line under it small and grey, the optional
// letter badge before them and pill after them, a thin divider under the row, and a light
// tint under the pointer or on the current row while the list has the focus.
class DefaultListDelegate : public QStyledItemDelegate {
public:
    // The room at a row's end of its remove button; a tap there is the list's to handle.
    static constexpr int kRemoveWidth = 44;

    using QStyledItemDelegate::QStyledItemDelegate;
    // Rows that end in a remove button while `removable` answers true (a list being edited).
    DefaultListDelegate(std::function<bool()> removable, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<bool()> removable_;
};
