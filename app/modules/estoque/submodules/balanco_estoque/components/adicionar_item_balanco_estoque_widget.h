#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"

class BalancoEstoqueCadastroController;
class FormWidget;
class NumericUpDownFormFieldWidget;
class QLineEdit;
template <typename P>
class BuscarProdutoTextFormField;

// Adds counted products to the count: the product by description or barcode, the quantity,
// then the checks (a quantity above 10000, a product of a group the count does not cover)
// before the line goes in. A barcode reader needs no field: while neither field has the focus
// the panel keeps the focus, what is typed becomes the search text and Enter adds the product
// found. A number and "*" typed in the search ("12*") sets the quantity and empties the search.
class AdicionarItemBalancoEstoqueWidget : public QWidget {
    Q_OBJECT
public:
    AdicionarItemBalancoEstoqueWidget(BalancoEstoqueCadastroController* controller, bool dialogo, QWidget* parent = nullptr);

    // The panel as the full-screen dialog "Adicionar produto"; ends when it closes.
    static QCoro::Task<> show(QWidget* context, BalancoEstoqueCadastroController* controller);

    const std::optional<ProdutoDto>& produto() const { return produto_; }
    QLineEdit* campoBusca() const;
    QLineEdit* campoQuantidade() const;

    void onSelectProduto(const ProdutoDto& produto);
    void onClearProduto();
    // Enter outside the fields: the only product the text finds is chosen and added.
    QCoro::Task<> onSubmitted(QString texto);
    // Ignored while an add runs (a reader's second Enter, a double click).
    QCoro::Task<> adicionarProduto();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool campoComFoco() const;
    void handleKeyEvent(QKeyEvent* event);
    // "12*" in the search: the quantity becomes 12 and the search is emptied.
    void lerQuantidadeDaBusca();
    QCoro::Task<> adicionar();
    void resetCampos();
    void atualizarHabilitado();

    QPointer<BalancoEstoqueCadastroController> controller_;
    bool dialogo_;
    bool busy_ = false;
    // The key a field was handed last: one it passes on to the panel is not the panel's.
    const QEvent* teclaDeCampo_ = nullptr;
    std::optional<ProdutoDto> produto_;
    FormWidget* form_;
    BuscarProdutoTextFormField<ProdutoDto>* busca_;
    NumericUpDownFormFieldWidget* quantidade_;
    QWidget* adicionarBotao_ = nullptr;
};
