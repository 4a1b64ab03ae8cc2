#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_quebra_controller.h"

class AppController;
class DefaultListView;
class QPushButton;
class QStackedWidget;
template <class T>
class DefaultListModel;

// "Resumo do balanço": per product, the difference between the quantity counted and the stock
// held before (a loss in red, a surplus in dark blue), with "Salvar", which keeps the count
// pending, and "Finalizar", which replaces the products' stock and locks the count once the
// operator may change stock (or a supervisor authorises it). Closes with the saved record, or
// nothing; both buttons are off for a finished count.
class BalancoEstoqueQuebraPage : public QWidget {
    Q_OBJECT
public:
    BalancoEstoqueQuebraPage(std::shared_ptr<BalancoEstoqueQuebraController> controller,
                             std::shared_ptr<BalancoEstoqueCadastroController> cadastro, AppController* app,
                             QWidget* parent = nullptr);

    DefaultListView* lista() const { return lista_; }

    QCoro::Task<> salvarOuFinalizar(bool finalizar);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostrar();

    std::shared_ptr<BalancoEstoqueQuebraController> controller_;
    std::shared_ptr<BalancoEstoqueCadastroController> cadastro_;
    AppController* app_;
    bool iniciado_ = false;
    QWidget* cabecalho_;
    QStackedWidget* corpo_;
    DefaultListView* lista_;
    DefaultListModel<std::shared_ptr<BalancoEstoqueItemStore>>* model_;
    QPushButton* salvar_;
    QPushButton* finalizar_;
};
