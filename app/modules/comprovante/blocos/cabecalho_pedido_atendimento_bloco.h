#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The head of a kitchen order and of its cancellation: the sale's title and code, the
// table's location, and the customer's name, delivery address and phone.
class CabecalhoPedidoAtendimentoBloco {
public:
    CabecalhoPedidoAtendimentoBloco(IComprovante& comprovante, const VendaDto& venda);
    IComprovante& build();

private:
    IComprovante& comprovante_;
    const VendaDto& venda_;
};
