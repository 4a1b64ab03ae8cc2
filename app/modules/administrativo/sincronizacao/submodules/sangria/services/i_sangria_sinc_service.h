#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/pdv/submodules/sangria/dtos/sangria_dto.h"

// The cash withdrawals' exchange with the centralised base (end point "sangrias").
class ISangriaSincService : public IRecordSincService<SangriaDto> {};
