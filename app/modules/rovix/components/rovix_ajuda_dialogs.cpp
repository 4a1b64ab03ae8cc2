/*
 * Holds the fixed Portuguese texts of two help cards and hands them to
 * AjudaDialog::mostrarTopicos, which does the showing; there is no state here.
 */
#include "app/modules/rovix/components/rovix_ajuda_dialogs.h"

#include "app/shared/components/dialogs/ajuda_dialog.h"

namespace RovixAjudaDialogs {

// After the title comes the introduction, then the topics as pairs of heading and text. The second
// topic holds two statements in one text, parted by a line break; the adjacent literals are joined
// by the compiler, so each piece must keep its own trailing space.
void rovix(QWidget* context) {
    AjudaDialog::mostrarTopicos(
        context, QStringLiteral("Rovix"),
        QStringLiteral("O Rovix é um aplicativo auxiliar que disponibiliza ao entregador informações sobre os pedidos e clientes."),
        {{QStringLiteral("Recebimento e entrega de pedidos"),
          QStringLiteral("Permite ao entregador receber pedidos e marcá-los como entregue.")},
         {QStringLiteral("Visualização do pedido e rota de entrega"),
          QStringLiteral("Permite ao entregador visualizar detalhes do pedido e planejar melhor sua rota de entrega.\n"
                         "Permite ao cliente acompanhar a localização do entregador em tempo real diretamente pelo "
                         "Catálogo Online e/ou Whatsapp.")}});
}

// The two topics match what RovixController::save() asks for when the link is on: a valid maps key
// and the online catalogue.
void chaveApi(QWidget* context) {
    AjudaDialog::mostrarTopicos(
        context, QStringLiteral("Acompanhamento da entrega"),
        QStringLiteral("Permite ao cliente acompanhar a localização do entregador em tempo real diretamente pelo Catálogo "
                       "Online e/ou WhatsApp."),
        {{QStringLiteral("Chave de API do Google Maps válida"),
          QStringLiteral("É necessária para viabilizar o acompanhamento de entrega em tempo real.")},
         {QStringLiteral("Catálogo Online habilitado"),
          QStringLiteral("O acompanhamento do entregador pelo cliente está disponível apenas para consumidores do "
                         "Catálogo Online.")}});
}

}  // namespace RovixAjudaDialogs
