#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "pkg_comprovante_impresso/i_comprovante.h"

// The sale's customer on a receipt: the CPF (or CNPJ), the name and the address, each when
// known, closed by a rule; a customer with none of them adds nothing.
class ComprovanteClienteBloco {
public:
    ComprovanteClienteBloco(IComprovante& comprovante, std::optional<VendaClienteDto> cliente);

    IComprovante& build();

private:
    IComprovante& comprovante_;
    std::optional<VendaClienteDto> cliente_;
};
