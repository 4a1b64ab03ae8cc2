#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class QListWidget;
class TextFormFieldWidget;

// "Códigos de barras": a code typed or scanned into the field joins the product's list on
// Enter (the keypad's Enter too, as a scanner sends it); a selected code is removed with
// "Remover" once the operator confirms "Deletar código de barras '...'?".
class ProdutoCodigosBarrasWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProdutoCodigosBarrasWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    void atualizar();
    QListWidget* lista() const { return lista_; }

private:
    void adicionar();
    QCoro::Task<> remover();

    std::shared_ptr<ProdutoCadastroController> controller_;
    TextFormFieldWidget* campo_;
    QListWidget* lista_;
};
