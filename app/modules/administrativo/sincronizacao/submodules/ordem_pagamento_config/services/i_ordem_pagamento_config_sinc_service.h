#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_dto.h"

// The payment-order settings' exchange with the centralised base (end point "OrdemPagamentoConfig").
class IOrdemPagamentoConfigSincService : public IRecordSincService<OrdemPagamentoConfigDto> {};
