#pragma once

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_item_transferencia_store.h"

// Moves chosen quantities of one table or tab sale's items into another table's or tab's sale.
class IVendaTransferenciaService {
public:
    virtual ~IVendaTransferenciaService() = default;
    // Both sales and the move records are stored together, or nothing is; every line names
    // the same source sale, and lines asking 0 are left out. Each applied line is told the
    // id of the new item it became. Synchronous: callers run it off the interface's thread.
    virtual void transferirItens(const VendaItemTransferenciaStores& linhas, const MesaComandaDto& destino) = 0;
};
