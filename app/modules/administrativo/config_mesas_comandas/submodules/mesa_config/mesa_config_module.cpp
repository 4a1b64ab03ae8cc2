#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/mesa_config_module.h"

#include "app/modules/administrativo/config_mesas_comandas/pages/numeros_config_page.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/controllers/mesa_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> MesaConfigModule::binds() const {
    return {
        Bind::lazySingleton<MesaConfigRepositoryLocal>(),
        // The tables' cloud exchange is not bound yet: with the centralised base active a
        // save is refused rather than kept on this device alone.
        Bind::lazySingleton<MesaConfigService>(As<IMesaConfigService>{}, [](Injector& i) {
            return std::make_shared<MesaConfigService>(i.get<MesaConfigRepositoryLocal>(), nullptr);
        }),
        Bind::perPage<MesaConfigController>([](Injector& i) {
            return std::make_shared<MesaConfigController>(i.get<IMesaConfigService>(),
                                                          i.get<ConfiguracaoCatalogoRepositoryLocal>());
        }),
    };
}

std::vector<ModuleRoute> MesaConfigModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        const bool abrirCadastro = args.data.value(QStringLiteral("abrirCadastro")).toBool();
        return new NumerosConfigPage(i.get<MesaConfigController>(), true, abrirCadastro);
    })};
}
