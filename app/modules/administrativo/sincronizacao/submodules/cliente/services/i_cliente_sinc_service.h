#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/cliente/dtos/cliente_dto.h"

// The customers' exchange with the centralised base: a customer travels with its addresses,
// and a deletion travels as an update carrying the deletion times.
class IClienteSincService : public IRecordSincService<ClienteDto> {};
