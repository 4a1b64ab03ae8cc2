#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class VendaSimpleDto;

// Paints a row of a sales listing: the model's title of the sale, the "Cancelada" badge and
// the model's value on the first line (red and struck through when cancelled by the
// user), then the creation time and, when there is one, the customer's name.
class VendaRelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
