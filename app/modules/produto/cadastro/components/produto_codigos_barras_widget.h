#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class QListWidget;
class TextFormFieldWidget;

// "Códigos de barras": a code typed or scanned into the field joins the product's list on
// Enter (the keypad's Enter too, as a scanner sends it); a selected code is removed with
// "Remover".
class ProdutoCodigosBarrasWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProdutoCodigosBarrasWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    void atualizar();
    QListWidget* lista() const { return lista_; }

private:
    void adicionar();

    std::shared_ptr<ProdutoCadastroController> controller_;
    TextFormFieldWidget* campo_;
    QListWidget* lista_;
};
