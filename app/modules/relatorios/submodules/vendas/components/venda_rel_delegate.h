#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class VendaSimpleDto;

// Paints a row of the sales report: "Nº " and the sale's code with its kind, the "Cancelada"
// badge and the net total on the first line (red and struck through when cancelled by the
// user), then the creation time and, when there is one, the customer's name.
class VendaRelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's texts in order: code with kind, total, badge when cancelled, time, customer.
    static QStringList linhas(const VendaSimpleDto& venda);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
