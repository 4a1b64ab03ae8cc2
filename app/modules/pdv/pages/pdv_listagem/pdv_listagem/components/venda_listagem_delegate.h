#pragma once

#include <QStyledItemDelegate>

// A row: "Nº" and the code, the kind, the "Cancelada" badge and the total (red and struck
// through when the user cancelled the sale); below, the lines of `VendasListagemModel::linhas`.
class VendaListagemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
