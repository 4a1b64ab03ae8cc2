#pragma once

#include <QList>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_telas.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"

// The order view's pages as a test answers them, each opening kept.
struct DeliveryPedidoTelasGravadas {
    struct Mapa {
        std::optional<QString> chave;
        QString entregadorId;
        EnderecoDto endereco;
    };

    std::optional<ClienteDto> cliente;
    std::optional<EntregadorConfigDto> entregador;
    // What happens on the board while a page of the view is open (a poll reloading it, a second
    // tap): the customer search, the driver list or the map.
    std::function<QCoro::Task<>()> enquantoAberta;
    std::shared_ptr<VendaClienteStore> clienteDelivery;

    int buscasCliente = 0;
    // Whether the driver app was on, at each driver search.
    QList<bool> buscasEntregador;
    QList<PdvClienteDeliveryController::Entrada> paineisCliente;
    QList<Mapa> mapas;

    DeliveryPedidoTelas telas() {
        DeliveryPedidoTelas t;
        t.buscarCliente = [this]() -> QCoro::Task<std::optional<ClienteDto>> {
            ++buscasCliente;
            if (enquantoAberta) co_await enquantoAberta();
            // A copy: the answer may be given again.
            std::optional<ClienteDto> resposta = cliente;
            co_return resposta;
        };
        t.buscarEntregador = [this](bool rovix) -> QCoro::Task<std::optional<EntregadorConfigDto>> {
            buscasEntregador << rovix;
            if (enquantoAberta) co_await enquantoAberta();
            std::optional<EntregadorConfigDto> resposta = entregador;
            co_return resposta;
        };
        t.clienteDelivery = [this](PdvClienteDeliveryController::Entrada entrada) -> QCoro::Task<std::shared_ptr<VendaClienteStore>> {
            paineisCliente << entrada;
            std::shared_ptr<VendaClienteStore> resposta = clienteDelivery;
            co_return resposta;
        };
        t.acompanhar = [this](QWidget*, std::optional<QString> chave, QString entregadorId, EnderecoDto endereco) -> QCoro::Task<> {
            mapas << Mapa{std::move(chave), std::move(entregadorId), std::move(endereco)};
            if (enquantoAberta) co_await enquantoAberta();
        };
        return t;
    }
};
