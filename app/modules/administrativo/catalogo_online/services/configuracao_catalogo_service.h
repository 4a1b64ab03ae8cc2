#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/shared/services/base_service.h"

class ConfiguracaoCatalogoService : public BaseService<ConfiguracaoCatalogoDto, ConfiguracaoCatalogoRepositoryLocal> {
public:
    using BaseService::BaseService;

    // The first live configuration with its opening hours, or none.
    std::optional<ConfiguracaoCatalogoDto> get() const { return repository().get(); }
};
