#include "app/modules/administrativo/dfe_config/dfe_config_module.h"

#include "app/modules/administrativo/dfe_config/services/dfe_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DfeConfigModule::binds() const {
    return {
        Bind::lazySingleton<DfeConfigRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<DfeConfigService>([](Injector& i) {
            return std::make_shared<DfeConfigService>(i.get<DfeConfigRepositoryLocal>(),
                                                      i.getIfBound<IDfeConfigSincService>());
        }).exportedBinding(),
    };
}
