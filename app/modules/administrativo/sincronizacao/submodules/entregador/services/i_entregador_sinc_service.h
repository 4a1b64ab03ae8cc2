#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"

// The delivery drivers' exchange with the centralised base (endpoint "entregador").
class IEntregadorSincService : public IRecordSincService<EntregadorConfigDto> {
public:
    // Unlinks the driver (whose link id is set) from the driver app in the cloud; the caller
    // clears the link here only once this succeeded.
    virtual void desvincularRovix(const EntregadorConfigDto& entregador) = 0;
};
