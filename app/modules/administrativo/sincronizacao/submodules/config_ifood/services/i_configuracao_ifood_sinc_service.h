#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"

// The marketplace settings' exchange with the centralised base (end point "ConfiguracoesIFood").
class IConfiguracaoIFoodSincService : public IRecordSincService<ConfiguracaoIFoodDto> {
public:
    // The base's copy of the settings `idConfiguracao`; failures reach the caller as the
    // client's exceptions.
    virtual ConfiguracaoIFoodDto configuracaoNaNuvem(const QString& idConfiguracao) = 0;
};
