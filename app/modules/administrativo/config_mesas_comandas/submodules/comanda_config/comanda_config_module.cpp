/*
 * Wires the tabs list: the repository feeds the service, the service feeds the controller, and the
 * root route hands the controller to the page. Each factory asks the injector for its dependencies
 * when it runs.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/comanda_config_module.h"

#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/controllers/comanda_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/shared/router/injector.h"

// The sync service and the catalogue repository are requested but not bound here, so the injector
// must find them elsewhere. The service is asked for by its interface, which is why it is bound
// with `As`.
std::vector<Binding> ComandaConfigModule::binds() const {
    return {
        Bind::lazySingleton<ComandaConfigRepositoryLocal>(),
        Bind::lazySingleton<ComandaConfigService>(As<IComandaConfigService>{}, [](Injector& i) {
            return std::make_shared<ComandaConfigService>(i.get<ComandaConfigRepositoryLocal>(),
                                                          i.get<IComandaConfigSincService>());
        }),
        Bind::perPage<ComandaConfigController>([](Injector& i) {
            return std::make_shared<ComandaConfigController>(i.get<IComandaConfigService>(),
                                                             i.get<ConfiguracaoCatalogoRepositoryLocal>());
        }),
    };
}

std::vector<ModuleRoute> ComandaConfigModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // The false selects the tabs form of the page that the tables list also uses, with true.
        return new NumerosConfigPage(i.get<ComandaConfigController>(), false);
    })};
}
