/*
 * Hooks the PIX settings page into the router: the "/" route builds the page around a controller,
 * which is built from two config services taken from the injector. Neither service is bound here,
 * so the injector must get them from elsewhere before the page opens.
 */
#include "app/modules/administrativo/pix_config/pix_config_module.h"

#include "app/modules/administrativo/pix_config/pages/pix_config_page.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PixConfigModule::binds() const {
    return {
        Bind::perPage<PixConfigController>([](Injector& i) {
            return std::make_shared<PixConfigController>(i.get<IPixConfigService>(), i.get<IContaDigitalConfigService>());
        }),
    };
}

std::vector<ModuleRoute> PixConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new PixConfigPage(i.get<PixConfigController>());
                           }),
    };
}
