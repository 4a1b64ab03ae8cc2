#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class GerenciaCustoModel;

// Draws the cost table's cells (the product's description on two lines at most, the cost with
// its information button, the margin and sale-price inputs) and gives the two inputs their
// editor: digits read as cents ("#,##0.00"), the whole text selected on focus, each change
// applied to the record at once; Enter goes to the same input of the next row.
class GerenciaCustoTabelaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GerenciaCustoTabelaDelegate(GerenciaCustoModel* model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    static constexpr int kAlturaLinha = 56;

signals:
    // Enter in the input of `index`.
    void enterPressionado(const QPersistentModelIndex& index);
    // The information button of the row's cost.
    void informacaoPressionada(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GerenciaCustoModel* model_;
};
