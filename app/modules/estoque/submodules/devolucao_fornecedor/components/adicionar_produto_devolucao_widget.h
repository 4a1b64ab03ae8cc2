#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"

class DevolucaoFornecedorCadastroController;
class FormWidget;
class TextFormFieldWidget;
class QLineEdit;
template <typename P>
class BuscarProdutoTextFormField;

// Adds products to the return: one product by description or barcode at its cost price and the
// typed quantity, or every line of a finished purchase invoice ("Buscar nota de entrada").
// Embedded beside the list on a large screen; a full-screen dialog on a small one. Keys typed
// while neither field has the focus (a barcode reader's, say) go to the product search: the
// panel takes the focus back whenever it leaves both fields for nothing or for the panel.
class AdicionarProdutoDevolucaoWidget : public QWidget {
    Q_OBJECT
public:
    AdicionarProdutoDevolucaoWidget(DevolucaoFornecedorCadastroController* controller, bool dialogo, QWidget* parent = nullptr);

    // The panel as the dialog "Adicionar produto"; ends when it closes.
    static QCoro::Task<> show(QWidget* context, DevolucaoFornecedorCadastroController* controller);

    const std::optional<ProdutoDto>& produto() const { return produto_; }
    QLineEdit* campoBusca() const;
    QLineEdit* campoQuantidade() const;

    void selecionarProduto(const ProdutoDto& produto);
    QCoro::Task<> adicionarProduto();
    QCoro::Task<> buscarNotaEntrada();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void limpar();
    bool emUmCampo(const QWidget* widget) const;
    void recuperarFoco(QWidget* antes, QWidget* agora);

    QPointer<DevolucaoFornecedorCadastroController> controller_;
    bool dialogo_;
    bool mostrado_ = false;
    std::optional<ProdutoDto> produto_;
    FormWidget* form_;
    BuscarProdutoTextFormField<ProdutoDto>* busca_;
    TextFormFieldWidget* quantidade_;
};
