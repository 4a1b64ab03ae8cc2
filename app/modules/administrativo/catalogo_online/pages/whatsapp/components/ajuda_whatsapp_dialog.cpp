/*
 * Fills the shared help dialog with fixed texts about the WhatsApp module: a title, an
 * introduction and a list of topics.
 */
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/components/ajuda_whatsapp_dialog.h"

#include "app/shared/components/dialogs/ajuda_dialog.h"

namespace AjudaWhatsappDialog {

// Keeps no state, so each call passes the whole content again. Every topic is a pair of heading
// and explanation, in that order; a new topic is one more pair in the list.
void show(QWidget* context) {
    AjudaDialog::mostrarTopicos(
        context, QStringLiteral("Módulo de ativação do WhatsApp"),
        QStringLiteral("As mensagens serão enviadas pelo número do estabelecimento vinculado ao sistema."),
        {{QStringLiteral("Novo pedido"),
          QStringLiteral("Ao realizar um pedido pelo Catálogo Online, o cliente recebe automaticamente uma mensagem de "
                         "confirmação no WhatsApp.")},
         {QStringLiteral("Atualização de status"),
          QStringLiteral("Sempre que o status do pedido for alterado, o cliente será notificado com uma nova mensagem.")},
         {QStringLiteral("Login"),
          QStringLiteral("Facilita o acesso dos clientes, permitindo login rápido com o número de telefone.")},
         {QStringLiteral("Link de acompanhamento"),
          QStringLiteral("O cliente pode acompanhar a entrega por meio de um link enviado pelo WhatsApp.")}});
}

}  // namespace AjudaWhatsappDialog
