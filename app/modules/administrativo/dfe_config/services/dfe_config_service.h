#pragma once

#include <memory>

#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/i_dfe_config_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The DF-e query state. While the centralised base is active every device of the company
// shares one state there, which is how a device learns that another one has just queried; a
// save goes there first and what it answers is stored.
class DfeConfigService
    : public WriteThroughService<DfeConfigDto, DfeConfigRepositoryLocal, BaseConfigService, IDfeConfigSincService> {
public:
    // The sync service is needed only while the centralised base is active.
    explicit DfeConfigService(
        std::shared_ptr<DfeConfigRepositoryLocal> repository = std::make_shared<DfeConfigRepositoryLocal>(),
        std::shared_ptr<IDfeConfigSincService> sinc = nullptr);

    // The local state; a first one (no NSU yet, queryable now) is saved when there is none.
    DfeConfigDto getConfig();
    // The centralised base's state, stored here as it came; a first one is saved (there first)
    // when the base has none.
    DfeConfigDto getConfigCloud();

    // A state that queries from the start, now.
    static DfeConfigDto novo();
};
