/*
 * Wires the tables list: repository into service, service into controller, controller into the
 * page at the root route. The route also carries the caller's wish to open the adding dialog at
 * once.
 */
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/mesa_config_module.h"

#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/controllers/mesa_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/shared/router/injector.h"

// The sync service and the catalogue repository are requested but not bound here, so the injector
// must find them elsewhere.
std::vector<Binding> MesaConfigModule::binds() const {
    return {
        Bind::lazySingleton<MesaConfigRepositoryLocal>(),
        Bind::lazySingleton<MesaConfigService>(As<IMesaConfigService>{}, [](Injector& i) {
            return std::make_shared<MesaConfigService>(i.get<MesaConfigRepositoryLocal>(), i.get<IMesaConfigSincService>());
        }),
        Bind::perPage<MesaConfigController>([](Injector& i) {
            // Asks for the service by its interface, which resolves through the `As` binding
            // above.
            return std::make_shared<MesaConfigController>(i.get<IMesaConfigService>(),
                                                          i.get<ConfiguracaoCatalogoRepositoryLocal>());
        }),
    };
}

std::vector<ModuleRoute> MesaConfigModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        // A missing argument reads as false, so a plain visit shows just the list.
        const bool abrirCadastro = args.data.value(QStringLiteral("abrirCadastro")).toBool();
        return new NumerosConfigPage(i.get<MesaConfigController>(), true, abrirCadastro);
    })};
}
