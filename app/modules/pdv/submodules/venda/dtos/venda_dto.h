#pragma once

#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

// A sale as a plain record.
struct VendaDto {
    std::optional<VendaClienteDto> cliente;
};
