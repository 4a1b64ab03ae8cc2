#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

// The cash-register sessions' exchange with the centralised base (end point
// "FechamentosCaixas"), each with its totals per payment method.
class IFechamentoCaixaSincService : public IRecordSincService<FechamentoCaixaDto> {};
