#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// How a delivery reaches the customer: the origin and code of an online order with its
// schedule, the delivery type, the driver and when the charge is collected.
class ComprovanteInfoEntregaBloco {
public:
    ComprovanteInfoEntregaBloco(IComprovante& comprovante, const VendaDto& venda);

    // Whether the sale gets the block on a kitchen order: a delivery, or a kiosk sale whose
    // delivery data carry a delivery type.
    static bool seAplica(const VendaDto& venda);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    const VendaDto& venda_;
};
