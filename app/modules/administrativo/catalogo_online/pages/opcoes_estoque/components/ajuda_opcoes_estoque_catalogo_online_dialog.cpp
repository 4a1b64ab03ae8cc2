/*
 * Fixes the shared stock help to the name "Catálogo Online" behind a function taking only a
 * widget, the form in which the stock page expects its help.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque_catalogo_online_dialog.h"

#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque.h"

namespace opcoes_estoque_catalogo_online {

void AjudaOpcoesEstoqueDialog::show(QWidget* context) { AjudaOpcoesEstoque::mostrar(context, QStringLiteral("Catálogo Online")); }

}  // namespace opcoes_estoque_catalogo_online
