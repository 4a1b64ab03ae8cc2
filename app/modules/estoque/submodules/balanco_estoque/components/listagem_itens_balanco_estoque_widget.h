#pragma once

#include <QWidget>
#include <functional>

#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

class BalancoEstoqueCadastroController;
class DefaultListView;
class QLabel;
class QPushButton;
class QStackedWidget;
template <class T>
class DefaultListModel;

// The counting screen's list: the count's groups with "Alterar", its live lines (each with
// its remove button while the count is pending), "Adicionar produto" in the narrow layout and
// "Continuar", enabled once a line is counted.
class ListagemItensBalancoEstoqueWidget : public QWidget {
    Q_OBJECT
public:
    struct Acoes {
        std::function<void()> alterarGrupos;
        std::function<void()> adicionarProduto;
        std::function<void()> continuar;
    };

    ListagemItensBalancoEstoqueWidget(BalancoEstoqueCadastroController* controller, Acoes acoes, QWidget* parent = nullptr);

    // The narrow layout, where the add panel is behind "Adicionar produto".
    void setPequena(bool pequena);

    DefaultListView* lista() const { return lista_; }
    // The shown lines, top to bottom.
    BalancoEstoqueItemStores linhas() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizar();

    BalancoEstoqueCadastroController* controller_;
    bool pequena_ = false;
    QLabel* grupos_;
    QWidget* alterar_;
    QStackedWidget* corpo_;
    DefaultListView* lista_;
    DefaultListModel<std::shared_ptr<BalancoEstoqueItemStore>>* model_;
    QPushButton* adicionar_;
    QPushButton* continuar_;
};
