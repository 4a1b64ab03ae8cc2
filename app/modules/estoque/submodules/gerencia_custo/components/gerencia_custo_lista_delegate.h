#pragma once

#include <QStyledItemDelegate>

class GerenciaCustoModel;

// Draws a row of the portrait list: the description with its information button and the sale
// price; "P. custo: " with the cost and "Margem: " (red while not above zero); "Outros custos: ".
// A tap on the information button and a tap elsewhere on the row are told apart.
class GerenciaCustoListaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GerenciaCustoListaDelegate(GerenciaCustoModel* model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    // Where the row's information button is drawn, when it has one.
    QRect areaInformacao(const QStyleOptionViewItem& option, int row) const;

signals:
    void informacaoPressionada(int row);
    void linhaPressionada(int row);

private:
    GerenciaCustoModel* model_;
};
