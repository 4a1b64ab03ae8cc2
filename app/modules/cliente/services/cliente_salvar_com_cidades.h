#pragma once

#include "app/modules/cliente/dtos/cliente_dto.h"

class IClienteService;
class ICidadeService;

// Registers or updates the customer, then gives each address whose city came back with an id
// but no name the city read by its id, one after the other; answers the saved record.
ClienteDto salvarClienteComCidades(IClienteService& clientes, ICidadeService& cidades, const ClienteDto& cliente);
