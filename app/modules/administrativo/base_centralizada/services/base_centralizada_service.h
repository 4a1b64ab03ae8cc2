#pragma once

#include <memory>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/shared/services/base_config_service.h"

// Reads and stores this installation's centralised-base row. Activation, the initial load
// and the change of server environment build on it.
class BaseCentralizadaService : public BaseConfigService<BaseCentralizadaDto, IBaseCentralizadaRepository> {
public:
    using BaseConfigService::BaseConfigService;
};
