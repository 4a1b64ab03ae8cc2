/*
 * Registers the settings page and builds its controller from three services and the application
 * controller, all resolved through the injector. The route asks the injector for the controller,
 * so the page depends on the binding above it staying registered.
 */
#include "app/modules/administrativo/config_pix_pdv/pix_pdv_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_pix_pdv/pages/pix_pdv_page.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PixPdvModule::binds() const {
    return {
        Bind::perPage<PixPdvController>([](Injector& i) {
            return std::make_shared<PixPdvController>(i.get<IContaDigitalConfigService>(), i.get<IPixConfigService>(),
                                                      i.get<IRovixService>(), *i.get<AppController>());
        }),
    };
}

std::vector<ModuleRoute> PixPdvModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* { return new PixPdvPage(i.get<PixPdvController>()); }),
    };
}
