#pragma once

#include <optional>

#include "app/modules/app_config/dtos/app_config_dto.h"

class IAppConfigService {
public:
    virtual ~IAppConfigService() = default;
    // The live settings with the per-state defaults attached, or none.
    virtual std::optional<AppConfigDto> get() const = 0;
    virtual AppConfigDto saveOrUpdate(const AppConfigDto& record) = 0;
    virtual void saveExibirProdutosPDVEmGrid(bool exibir) = 0;
};
