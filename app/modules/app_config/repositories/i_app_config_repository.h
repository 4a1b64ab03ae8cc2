#pragma once

#include "app/modules/app_config/dtos/app_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IAppConfigRepository : public BaseConfigRepositoryLocal<AppConfigDto> {
public:
    // Sets only the counter's grid flag (and the time of the change).
    virtual void saveExibirProdutosPDVEmGrid(bool exibir) const = 0;
    // Sets only the public API's token (and the time of the change).
    virtual void saveTokenApi(const QString& token) const = 0;
};
