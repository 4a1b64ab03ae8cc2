#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"

// The exchange with the centralised base of the POS terminals linked for payment orders (end
// point "OrdemPagamentoConfigPos").
class IOrdemPagamentoConfigPosSincService : public IRecordSincService<OrdemPagamentoConfigPosDto> {};
