/*
 * Shows the two stock topics in the shared help dialog, with the channel's name put into the first
 * title and into both explanations. One text thus serves both channels.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/components/ajuda_opcoes_estoque.h"

#include "app/shared/components/dialogs/ajuda_dialog.h"

namespace AjudaOpcoesEstoque {

// `canal` follows "do" and "no", so it has to be a masculine singular name: "Menu Digital" gives
// "Ocultar do Menu Digital", the same words as that channel's option.
void mostrar(QWidget* context, const QString& canal) {
    AjudaDialog::mostrarTopicos(
        context, QStringLiteral("Controle de estoque"),
        QStringLiteral("Controla a exibição de produtos conforme a configuração selecionada:"),
        {{QStringLiteral("Ocultar do ") + canal,
          QStringLiteral("O produto não será exibido no %1 quando seu estoque for zero ou negativo, exceto os sabores do multisabor")
              .arg(canal)},
         {QStringLiteral("Exibir como indisponível"),
          QStringLiteral("Quando o estoque do produto for zero ou negativo, ele será exibido no %1 com a indicação de que está "
                         "\"indisponível\".")
              .arg(canal)}});
}

}  // namespace AjudaOpcoesEstoque
