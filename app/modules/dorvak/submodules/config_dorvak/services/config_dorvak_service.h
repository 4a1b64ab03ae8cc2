#pragma once

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The tax-data service settings: none until the store first links to the service. While the
// centralised base is active a save goes there first and what it answers is stored.
class ConfigDorvakService
    : public WriteThroughService<ConfigDorvakDto, ConfigDorvakRepositoryLocal, BaseConfigService> {
public:
    // The sync service is needed only while the centralised base is active.
    explicit ConfigDorvakService(std::shared_ptr<ConfigDorvakRepositoryLocal> repository,
                                 std::shared_ptr<IRecordSincService<ConfigDorvakDto>> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}
};
