#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_sem_contagem_controller.h"

class DefaultListView;
class QStackedWidget;
class QPushButton;
template <class T>
class DefaultListModel;

// "Produtos sem contagem": the products of the count's groups that hold stock and were not
// counted. Each may be counted here, all set to zero ("Zerar todos") or skipped ("PULAR");
// what is counted here becomes lines of the count, saved on the differences step. Closes with
// the record that step saved, or nothing.
class BalancoEstoqueSemContagemPage : public QWidget {
    Q_OBJECT
public:
    BalancoEstoqueSemContagemPage(std::shared_ptr<BalancoEstoqueSemContagemController> controller,
                                  std::shared_ptr<BalancoEstoqueCadastroController> cadastro, QWidget* parent = nullptr);

    DefaultListView* lista() const { return lista_; }

    QCoro::Task<> contar(int linha);
    QCoro::Task<> zerarTodos();
    QCoro::Task<> proximoPasso(bool pular);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostrar();

    std::shared_ptr<BalancoEstoqueSemContagemController> controller_;
    std::shared_ptr<BalancoEstoqueCadastroController> cadastro_;
    bool iniciado_ = false;
    bool editouAlgumItem_ = false;
    bool editouTodosItensManualmente_ = false;
    bool zerouTodos_ = false;
    QWidget* pular_;
    QStackedWidget* corpo_;
    DefaultListView* lista_;
    DefaultListModel<ProdutoDto>* model_;
    class QLabel* grupos_;
    QPushButton* continuar_;
};
