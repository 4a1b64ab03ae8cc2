#pragma once

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The exchange of the kiosk settings with the centralised base (endpoint "configAutoatendimento"). Its
// contract carries neither the POS link nor the screen-pinning flag: an answer holds no value of theirs.
class IConfigAutoatendimentoSincService : public IRecordSincService<ConfigAutoatendimentoDto> {};
