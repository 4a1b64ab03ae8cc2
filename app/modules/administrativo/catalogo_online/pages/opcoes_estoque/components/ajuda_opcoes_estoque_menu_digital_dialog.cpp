/*
 * Fixes the shared stock help to the name "Menu Digital", in the one-argument form that the stock
 * page takes as its help callback.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque_menu_digital_dialog.h"

#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque.h"

namespace opcoes_estoque_menu_digital {

void AjudaOpcoesEstoqueDialog::show(QWidget* context) { AjudaOpcoesEstoque::mostrar(context, QStringLiteral("Menu Digital")); }

}  // namespace opcoes_estoque_menu_digital
