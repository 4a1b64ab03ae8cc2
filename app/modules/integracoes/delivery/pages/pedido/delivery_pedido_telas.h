#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_controller.h"
#include "app/shared/dtos/endereco_dto.h"

class QWidget;
class VendaClienteStore;

// The pages the order view opens over the board. Each member left empty is the application's
// own page; a test gives its answers instead.
struct DeliveryPedidoTelas {
    // The customer search: the customer chosen, none when left without a choice.
    std::function<QCoro::Task<std::optional<ClienteDto>>()> buscarCliente;
    // The driver search, told whether the driver app is on: the driver chosen, none when left.
    std::function<QCoro::Task<std::optional<EntregadorConfigDto>>(bool rovix)> buscarEntregador;
    // The delivery customer panel as a full page: the customer confirmed, none when left.
    std::function<QCoro::Task<std::shared_ptr<VendaClienteStore>>(PdvClienteDeliveryController::Entrada)> clienteDelivery;
    // "Acompanhar entrega" for the driver's link id and the customer's address, or the notice
    // that the maps key is missing; ends when it closes.
    std::function<QCoro::Task<>(QWidget* contexto, std::optional<QString> chaveMapas, QString entregadorId, EnderecoDto endereco)>
        acompanhar;

    // The application's pages for every member left empty.
    DeliveryPedidoTelas completadas() const;
};
