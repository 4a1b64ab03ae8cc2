#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/i_entrada_manual_service.h"

class CapturaLeitorProduto;
class EntradaManualCadastroController;
class FormWidget;
class NumericUpDownFormFieldWidget;
class TextFormFieldWidget;
template <typename P>
class BuscarProdutoTextFormField;

// "Adicionar produto": a product of the page's list (or one registered here with
// "Cadastrar"), its unit cost and its quantity become a line of the entry. A barcode reader
// needs no field: while none of the three has the focus, what is typed goes to the product
// text and Enter picks the one product found. Beside the list (panel mode) the search field
// takes the focus again after each line; as a dialog the panel closes after it.
class AdicionarItemEntradaManualWidget : public QWidget {
    Q_OBJECT
public:
    AdicionarItemEntradaManualWidget(EntradaManualCadastroController* controller, bool dialogo, QWidget* parent = nullptr);

    // The panel as a full-screen dialog; ends when it closes.
    static QCoro::Task<> show(QWidget* context, EntradaManualCadastroController* controller);

    const std::optional<IEntradaManualService::Produto>& produto() const { return produto_; }

    void onSelectProduto(const IEntradaManualService::Produto& produto);
    void onClearProduto();
    void adicionarProduto();
    QCoro::Task<> cadastrarProduto();

private:
    void enter();
    void resetCampos();
    void concluido();

    QPointer<EntradaManualCadastroController> controller_;
    bool dialogo_;
    std::optional<IEntradaManualService::Produto> produto_;
    FormWidget* form_;
    BuscarProdutoTextFormField<IEntradaManualService::Produto>* busca_;
    TextFormFieldWidget* precoCusto_;
    NumericUpDownFormFieldWidget* quantidade_;
};
