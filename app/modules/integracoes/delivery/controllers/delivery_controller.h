#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class IRovixService;
class VendaStore;

// What the counter's delivery payment page asks of the delivery board: the configured fees,
// whether a driver is registered, the board's rows and the hand-over to the driver app. The
// board's screens are not built yet, so the rows live here only while the application runs.
class DeliveryController {
public:
    struct Fontes {
        std::function<QList<TaxaDeliveryDto>()> taxasDelivery;
        std::function<bool()> possuiEntregadorCadastrado;
        std::shared_ptr<IRovixService> rovixService;
    };

    explicit DeliveryController(Fontes fontes);

    // The fees as last read; empty until `buscarTaxaDelivery`.
    const QList<TaxaDeliveryDto>& taxasDelivery() const { return taxas_; }
    // Reads the configured fees again.
    void buscarTaxaDelivery();
    bool possuiEntregadorCadastrado() const;

    // The orders on the board.
    const QList<VendaDto>& pedidos() const { return pedidos_; }
    // A cancelled order leaves the board, a missing one joins it, and a row is replaced only
    // by a newer version of itself.
    void updatePedido(const VendaDto& venda);
    // A new order on the board, or its row refreshed.
    void adicionarNovoPedido(const VendaDto& venda);

    // Hands the order to the driver app. Refuses with OperationCanceledException, giving the
    // reason, an order that is not ready or out for delivery, a driver app turned off and a
    // driver who does not use it.
    void enviarPedidoEntregador(VendaStore& venda);

private:
    Fontes fontes_;
    QList<TaxaDeliveryDto> taxas_;
    QList<VendaDto> pedidos_;
};
