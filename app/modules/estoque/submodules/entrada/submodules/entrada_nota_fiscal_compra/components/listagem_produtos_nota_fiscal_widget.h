#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"

class ButtonWidget;
class ProdutosNotaFiscalModel;
class QListView;

// "Produtos": the entry's lines and, under them, "Gerência de custos", open once every line is
// tied and the product panel holds no unsaved change. In panel mode a tap selects the line
// (asking first to discard the panel's changes); in dialog mode it opens the line's panel as
// a dialog, made by `abrirDialogo`.
class ListagemProdutosNotaFiscalWidget : public QWidget {
    Q_OBJECT
public:
    using AbrirDialogo = std::function<QCoro::Task<>(std::shared_ptr<EntradaItemStore> item)>;

    ListagemProdutosNotaFiscalWidget(std::shared_ptr<ProdutosNotaFiscalController> controller, bool dialogo,
                                     AbrirDialogo abrirDialogo, std::function<void()> gerenciaCustos,
                                     QWidget* parent = nullptr);

    QListView* lista() const { return lista_; }

private:
    QCoro::Task<> tocar(const QModelIndex& index);
    void atualizarBotao();

    std::shared_ptr<ProdutosNotaFiscalController> controller_;
    bool dialogo_;
    AbrirDialogo abrirDialogo_;
    QListView* lista_;
    ProdutosNotaFiscalModel* model_;
    ButtonWidget* gerenciaCustos_;
};
