#pragma once

#include <QWidget>
#include <functional>

class QRadioButton;

// The cost page's filter: "Produtos", "Todos" (false) or "Somente com preço de custo alterado"
// (true), opened on the value in force; `aplicar` hands the choice to the page.
class GerenciaCustoFiltroWidget : public QWidget {
    Q_OBJECT
public:
    GerenciaCustoFiltroWidget(bool valor, QWidget* parent = nullptr);

    bool valor() const;
    QRadioButton* todos() const { return todos_; }
    QRadioButton* somenteAlterados() const { return somenteAlterados_; }

private:
    QRadioButton* todos_;
    QRadioButton* somenteAlterados_;
};
