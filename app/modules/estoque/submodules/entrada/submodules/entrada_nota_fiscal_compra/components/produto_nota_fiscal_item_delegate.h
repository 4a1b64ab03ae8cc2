#pragma once

#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>

class EntradaItemStore;

// Paints a line of the invoice's products: its description, "Cód. barras: " and the line's
// GTIN, then "Qtd. NF: " with the invoice's quantity and, at the far end, "Qtd. produto: " with
// the quantity received; the description and the quantity received in red while the line is
// not tied to a product, and the selected line on white.
class ProdutoNotaFiscalItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor corNaoVinculado() { return QColor(0xec, 0x40, 0x40); }
    // The line's texts in order: description, barcode, invoice quantity, quantity received.
    static QStringList textos(const EntradaItemStore& item);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
