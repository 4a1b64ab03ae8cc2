#pragma once

#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"
#include "app/shared/services/base_config_service.h"

using IConfigComprovantesService = BaseConfigService<ConfigComprovantesDto, IConfigComprovantesRepositoryLocal>;

// The receipt settings; never nothing: without a live row, the default record.
class ConfigComprovantesService : public IConfigComprovantesService {
public:
    using IConfigComprovantesService::IConfigComprovantesService;

    std::optional<ConfigComprovantesDto> get() const override {
        return IConfigComprovantesService::get().value_or(ConfigComprovantesDto());
    }
};
