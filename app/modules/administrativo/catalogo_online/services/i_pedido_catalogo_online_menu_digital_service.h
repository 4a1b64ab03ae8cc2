#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The orders that came from the store's online catalogue or digital menu, as the platform
// holds them.
class IPedidoCatalogoOnlineMenuDigitalService {
public:
    virtual ~IPedidoCatalogoOnlineMenuDigitalService() = default;

    // Cancels at the platform the order behind the sale.
    virtual void cancelarPedido(const VendaDto& venda) = 0;
};
