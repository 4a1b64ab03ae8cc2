#pragma once

#include "app/modules/administrativo/config_mesas_comandas/dtos/limite_consumo_atendimento_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/enums/enum_tipo_atendimento_config.h"
#include "app/shared/dtos/i_base_dto.h"

// The tables-and-tabs settings (the single live row of config_mesas_comandas).
class ConfigMesasComandasDto : public IBaseDto {
public:
    bool habilitado = false;
    EnumTipoAtendimentoConfig tipoAtendimento = EnumTipoAtendimentoConfig::mesas;
    // In tab mode, a tab's service is saved only once it is placed at a table.
    bool pedirLocalizacao = false;
    LimiteConsumoAtendimentoDto limiteConsumo;
};
