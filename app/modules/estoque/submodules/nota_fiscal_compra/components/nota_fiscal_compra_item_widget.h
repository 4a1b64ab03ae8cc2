#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class NotaFiscalCompraSimpleStore;

// Paints a row of the purchase-invoice list: the supplier's name with the state badge at its
// right; the calendar with the issue time; the receipt with "NF-e Núm/Série: " and the total
// at the right; and, when the operator is known, the person with "Usuário: " and the name.
class NotaFiscalCompraItemWidget : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's texts in order: supplier, issue time, number and series, total, operator when known.
    static QStringList linhas(const NotaFiscalCompraSimpleStore& nota);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
