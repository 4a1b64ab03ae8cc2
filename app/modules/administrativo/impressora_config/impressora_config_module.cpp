/*
 * Connects the printer settings screen to the router: the "/" route builds the page around a
 * controller from the injector, and that controller is put together from two services.
 */
#include "app/modules/administrativo/impressora_config/impressora_config_module.h"

#include "app/modules/administrativo/impressora_config/impressora_config_controller.h"
#include "app/modules/administrativo/impressora_config/pages/impressora_config_page.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ImpressoraConfigModule::binds() const {
    return {
        Bind::perPage<ImpressoraConfigController>([](Injector& i) {
            // Both lookups depend on ComprovanteExportModule being listed in imports().
            return std::make_shared<ImpressoraConfigController>(i.get<IImpressoraConfigService>(), i.get<IComprovanteService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> ImpressoraConfigModule::imports() const {
    return {std::make_shared<ComprovanteExportModule>()};
}

std::vector<ModuleRoute> ImpressoraConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The page shares ownership of the controller, so it stays alive
                               // while the screen is open.
                               return new ImpressoraConfigPage(i.get<ImpressoraConfigController>());
                           }),
    };
}
