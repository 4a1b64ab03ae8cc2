#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The orders that came from the store's online catalogue or digital menu, as the platform
// holds them.
class IPedidoCatalogoOnlineMenuDigitalService {
public:
    virtual ~IPedidoCatalogoOnlineMenuDigitalService() = default;

    // One poll of the new orders: the sales they became, in the platform's order.
    virtual QList<VendaDto> obterNovosPedidos() = 0;
    // The desktop notice of a poll's new delivery sales.
    virtual void notificarNovosPedidos(const QList<VendaDto>& vendas) = 0;
    // Cancels at the platform the order behind the sale.
    virtual void cancelarPedido(const VendaDto& venda) = 0;
};
