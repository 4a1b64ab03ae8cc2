#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/modules/produto/dtos/produto_pdv_dto.h"

class FormWidget;
class NumericUpDownFormFieldWidget;
class PdvDevolucaoController;
class TextFormFieldWidget;
template <typename P>
class BuscarProdutoTextFormField;

// Adds a product to the returns at a typed price and quantity, or opens the voucher search.
// A barcode reader needs no field: while none of the three fields has the focus the panel
// collects what is typed as the product text and looks it up on Enter.
class AdicionarItensDevolucaoWidget : public QWidget {
    Q_OBJECT
public:
    AdicionarItensDevolucaoWidget(PdvDevolucaoController* controller, bool dialogo, QWidget* parent = nullptr);

    // The panel as a full-screen dialog "Adicionar produto"; ends when it closes.
    static QCoro::Task<> show(QWidget* context, PdvDevolucaoController* controller);

    const std::optional<ProdutoPdv>& produto() const { return produto_; }
    QString textoProduto() const;
    QString textoPreco() const;
    QString textoQuantidade() const;

    void selecionarProduto(const ProdutoPdv& produto);
    void limparProduto();
    void adicionarProduto();

private:
    void enter();
    QCoro::Task<> buscarCupom();
    void fechar();

    QPointer<PdvDevolucaoController> controller_;
    bool dialogo_;
    std::optional<ProdutoPdv> produto_;
    FormWidget* form_;
    BuscarProdutoTextFormField<ProdutoPdv>* campoProduto_;
    TextFormFieldWidget* preco_;
    NumericUpDownFormFieldWidget* quantidade_;
};
