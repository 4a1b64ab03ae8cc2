#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// What lies between a sale's items and its total: the items' subtotal when the total differs
// from it, the delivery fee and, when asked, the selected service fees.
class ComprovanteSubtotalVendaBloco {
public:
    ComprovanteSubtotalVendaBloco(IComprovante& comprovante, const VendaDto& venda, bool taxasServico);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    const VendaDto& venda_;
    bool taxasServico_;
};
