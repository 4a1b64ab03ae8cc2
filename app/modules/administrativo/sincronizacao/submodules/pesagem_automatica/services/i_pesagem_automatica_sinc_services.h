#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_config_dto.h"
#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_vinculacao_dto.h"

// The automatic-weighing app's exchanges with the centralised base: its device links
// (endpoint "PesagemAutomaticaVinculacao") and its settings with their products (endpoint
// "PesagemAutomaticaConfig"), whose password travels encrypted.
using IPesagemAutomaticaVinculacaoSincService = IRecordSincService<PesagemAutomaticaVinculacaoDto>;
using IPesagemAutomaticaConfigSincService = IRecordSincService<PesagemAutomaticaConfigDto>;
