#pragma once

#include "app/modules/administrativo/instituicao_financeira/dtos/instituicao_financeira_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The financial institutions' exchange with the centralised base (end point
// "instituicaoFinanceira").
class IInstituicaoFinanceiraSincService : public IRecordSincService<InstituicaoFinanceiraDto> {};
