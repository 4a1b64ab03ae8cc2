#pragma once

class QWidget;

// The help of the Catálogo Online's stock options.
namespace opcoes_estoque_catalogo_online {

class AjudaOpcoesEstoqueDialog {
public:
    static void show(QWidget* context);
};

}  // namespace opcoes_estoque_catalogo_online
