#pragma once

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/i_pesagem_automatica_sinc_services.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_config_repository.h"

// The automatic-weighing settings with their products: saved in one transaction, written
// through to the centralised base while it is active.
class PesagemAutomaticaConfigService : public WriteThroughService<PesagemAutomaticaConfigDto, PesagemAutomaticaConfigRepository> {
public:
    using WriteThroughService::WriteThroughService;

    std::optional<PesagemAutomaticaConfigDto> getConfig() const { return repository().getConfig(); }
};
