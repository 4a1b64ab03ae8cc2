#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/i_configuracao_ifood_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfiguracaoIFoodModule::binds() const {
    return {
        Bind::lazySingleton<ConfiguracaoIFoodRepositoryLocal>(As<IConfiguracaoIFoodRepositoryLocal>{}).exportedBinding(),
        // The cloud exchange is the sync registry's; without it the settings stay local.
        Bind::lazySingleton<ConfiguracaoIFoodService>([](Injector& i) {
            return std::make_shared<ConfiguracaoIFoodService>(i.get<IConfiguracaoIFoodRepositoryLocal>(),
                                                              i.getIfBound<IConfiguracaoIFoodSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<MerchantIFoodService>(As<IMerchantIFoodService>{}, [](Injector& i) {
            return std::make_shared<MerchantIFoodService>(i.get<ConfiguracaoIFoodService>());
        }).exportedBinding(),
    };
}
