/*
 * Wires the kiosk settings page to its controller. The controller is bound per page, while the
 * three services it receives and the AppController are not bound here, so the injector has to find
 * them elsewhere.
 */
#include "app/modules/administrativo/config_autoatendimento/config_autoatendimento_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_autoatendimento/pages/config_autoatendimento_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigAutoatendimentoModule::binds() const {
    return {
        Bind::perPage<ConfigAutoatendimentoController>([](Injector& i) {
            return std::make_shared<ConfigAutoatendimentoController>(i.get<IConfigAutoatendimentoService>(),
                                                                     i.get<IPagamentoIntegradoPOSService>(),
                                                                     i.get<IContaDigitalConfigService>());
        }),
    };
}

std::vector<ModuleRoute> ConfigAutoatendimentoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The page gets the AppController by reference, so that object has
                               // to outlive the page.
                               return new ConfigAutoatendimentoPage(i.get<ConfigAutoatendimentoController>(),
                                                                    *i.get<AppController>());
                           }),
    };
}
