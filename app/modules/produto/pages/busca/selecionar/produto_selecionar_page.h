#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"

class QAbstractListModel;
class QCheckBox;
class QLabel;
class QStackedWidget;
class DefaultListView;

// The product multi-selection: the caller's title and text, a search, "Selecionar todos"
// over the shown rows and one tick-box row per product (its price and stock at the end for a
// product that is not multi-flavour, unless the caller asks for them there too). The check
// mark hands every loaded row, with its tick and opening tick, to `onSave` under "Salvando
// produtos...", then runs the caller's `aposSalvar` when it has one, and closes the page; a
// step failing with OperationCanceledException keeps the page silently, any other failure is
// shown and keeps it. Leaving after a tick change asks before discarding. Given the product
// being edited, it offers "Novo produto", the quick registration.
class ProdutoSelecionarPage : public QWidget {
    Q_OBJECT
public:
    using OnSave = ProdutoSelecionarOnSave;

    ProdutoSelecionarPage(std::shared_ptr<ProdutoSelecionarController> controller, ProdutoSelecionarDto dto,
                          OnSave onSave, QWidget* parent = nullptr);

    DefaultListView* view() const { return view_; }
    QCheckBox* selecionarTodos() const { return todos_; }
    // Toggles the shown row's tick, as a tap on it does.
    void alternar(int linha);
    QCoro::Task<> onSavePressed();
    // "Novo produto": the quick registration from the caller's product; the saved product
    // comes into view at the end of the list, ticked.
    QCoro::Task<> abrirCadastroRapido();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> init();
    QCoro::Task<> leave(bool didPop);
    void mostrar();

    std::shared_ptr<ProdutoSelecionarController> controller_;
    ProdutoSelecionarDto dto_;
    OnSave onSave_;
    QAbstractListModel* model_;
    QStackedWidget* corpo_;
    QLabel* subtitulo_;
    QCheckBox* todos_;
    DefaultListView* view_;
    QWidget* novoProduto_ = nullptr;
};
