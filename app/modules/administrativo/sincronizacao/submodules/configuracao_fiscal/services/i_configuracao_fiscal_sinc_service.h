#pragma once

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The default tax rules' exchange with the centralised base (endpoint "configuracoesfiscais").
class IConfiguracaoFiscalSincService : public IRecordSincService<ConfiguracaoFiscalDto> {};
