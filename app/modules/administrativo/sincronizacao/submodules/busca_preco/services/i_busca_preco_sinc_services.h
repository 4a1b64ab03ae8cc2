#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/busca_preco/dtos/busca_preco_config_dto.h"
#include "app/modules/busca_preco/dtos/busca_preco_vinculacao_dto.h"

// The price checker's exchanges with the centralised base: its device links (endpoint
// "BuscaPrecoVinculacao") and its settings (endpoint "BuscaPrecoConfig"), whose password
// travels encrypted.
using IBuscaPrecoVinculacaoSincService = IRecordSincService<BuscaPrecoVinculacaoDto>;
using IBuscaPrecoConfigSincService = IRecordSincService<BuscaPrecoConfigDto>;
