#pragma once

class QWidget;

// The help of the Menu Digital's stock options.
namespace opcoes_estoque_menu_digital {

class AjudaOpcoesEstoqueDialog {
public:
    static void show(QWidget* context);
};

}  // namespace opcoes_estoque_menu_digital
