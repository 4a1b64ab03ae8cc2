#pragma once

#include "app/modules/administrativo/config_mesas_comandas/enums/enum_tipo_atendimento_config.h"
#include "app/shared/dtos/i_base_dto.h"

// The tables-and-tabs settings (the single live row of config_mesas_comandas).
class ConfigMesasComandasDto : public IBaseDto {
public:
    bool habilitado = false;
    // 0 serves by tables, 1 by tabs.
    int tipoAtendimento = 0;
    bool pedirLocalizacao = false;
    bool limiteConsumoHabilitado = false;
    double limiteConsumoValor = 0;

    // An unknown stored value serves by tables, as a missing one does.
    EnumTipoAtendimentoConfig tipoAtendimentoConfig() const {
        return tipoAtendimento == 1 ? EnumTipoAtendimentoConfig::comandas : EnumTipoAtendimentoConfig::mesas;
    }
};
