#pragma once

#include <QWidget>

class GerenciaCustoListaDelegate;
class GerenciaCustoModel;
class QListView;

// The portrait list of cost management: one tile per record shown; a tap on a tile asks for
// its sale price, a tap on its information button shows the product's other costs.
class GerenciaCustoSmallPage : public QWidget {
    Q_OBJECT
public:
    explicit GerenciaCustoSmallPage(GerenciaCustoModel* model, QWidget* parent = nullptr);

    QListView* lista() const { return lista_; }
    GerenciaCustoListaDelegate* delegate() const { return delegate_; }

signals:
    void linhaPressionada(int row);
    void informacaoPressionada(int row);

private:
    GerenciaCustoListaDelegate* delegate_;
    QListView* lista_;
};
