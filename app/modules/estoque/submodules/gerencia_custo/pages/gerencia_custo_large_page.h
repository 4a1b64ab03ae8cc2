#pragma once

#include <QPersistentModelIndex>
#include <QWidget>

class GerenciaCustoModel;
class GerenciaCustoTabelaDelegate;
class QTableView;

// The landscape table of cost management: "Produto", "Preço de custo", "Outros custos",
// "Margem", "Preço de venda", one row per record shown, the last two typed in place. Enter in
// an input goes to the same input of the next row; on the last row it leaves the input.
class GerenciaCustoLargePage : public QWidget {
    Q_OBJECT
public:
    explicit GerenciaCustoLargePage(GerenciaCustoModel* model, QWidget* parent = nullptr);

    QTableView* tabela() const { return tabela_; }
    // Opens the input of the row and column (GerenciaCustoModel::margem or ::precoVenda).
    void editar(int row, int coluna);

signals:
    void informacaoPressionada(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void enter(const QPersistentModelIndex& index);
    void ajustarColunas();

    GerenciaCustoModel* model_;
    GerenciaCustoTabelaDelegate* delegate_;
    QTableView* tabela_;
};
