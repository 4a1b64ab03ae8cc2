#pragma once

#include "app/shared/dtos/i_base_dto.h"

// The settings of this device, which never leave it.
class ConfigDispositivoDto : public IBaseDto {
public:
    bool manterTelaSempreAtiva = false;
    // Every insert, update and delete of the local tables goes to the audit table.
    bool auditoriaHabilitada = false;
};
