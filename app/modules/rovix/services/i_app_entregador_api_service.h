#pragma once

#include <QString>

#include "app/modules/rovix/dtos/pedido_entregador_dto.h"

// What the counter asks of the driver-app service about its drivers and orders. Blocking;
// failures are the driver-app client's exceptions.
class IAppEntregadorApiService {
public:
    virtual ~IAppEntregadorApiService() = default;
    // Hands an order to the app and answers it as the app stored it (its id is the delivery's
    // app order id from then on). Refused, sending nothing, while the stored settings have the
    // app switched off; sent when no settings row exists.
    virtual PedidoEntregadorDto enviarPedido(const PedidoEntregadorDto& pedido) = 0;
    // Tells the app the delivery's sale was finished, with its payments; the order as answered.
    virtual PedidoEntregadorDto finalizarPedido(const FinalizarPedidoEntregador& finalizar) = 0;
    // Takes the order of this app id off the driver's list.
    virtual void excluirPedido(const QString& idPedido) = 0;
    // Whether the company of this CPF/CNPJ still has orders open in the app.
    virtual bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) = 0;
    // Whether the driver of this link id still has orders open in the app.
    virtual bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) = 0;
    // Tells the app the driver of this link id is no longer the store's.
    virtual void desvincularEntregador(const QString& idVinculacao) = 0;
};
