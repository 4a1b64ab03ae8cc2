#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// What the driver collects at the door: the method when charged on delivery to the address,
// the card brand, or the change to bring for a cash payment when nothing was paid yet.
class ComprovantePagamentoEntregaBloco {
public:
    ComprovantePagamentoEntregaBloco(IComprovante& comprovante, const VendaDto& venda);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    const VendaDto& venda_;
};
