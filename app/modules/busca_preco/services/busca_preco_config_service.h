#pragma once

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/i_busca_preco_sinc_services.h"
#include "app/modules/busca_preco/repositories/busca_preco_config_repository.h"
#include "app/shared/services/base_config_service.h"

// The price checker's settings, written through to the centralised base while it is active.
class BuscaPrecoConfigService : public WriteThroughService<BuscaPrecoConfigDto, BuscaPrecoConfigRepository, BaseConfigService> {
public:
    using WriteThroughService::WriteThroughService;
};
