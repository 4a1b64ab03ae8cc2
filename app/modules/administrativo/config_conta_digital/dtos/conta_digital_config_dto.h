#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The digital-account settings (the single live row of config_conta_digital), as far as the
// counter reads them. The token authorises charges: it is kept in memory and never logged.
class ContaDigitalConfigDto : public IBaseDto {
public:
    bool habilitado = false;
    QString token;
    bool habilitadoPixPdv = false;
};
