/*
 * Wires the digital account page into the router: one binding builds its controller from the two
 * settings services and the application controller, and one route hands it the caller's stores and
 * opens the page.
 */
#include "app/modules/administrativo/config_conta_digital/conta_digital_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_conta_digital/pages/conta_digital_config_page.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ContaDigitalModule::binds() const {
    return {
        Bind::perPage<ContaDigitalConfigController>([](Injector& i) {
            return std::make_shared<ContaDigitalConfigController>(i.get<IContaDigitalConfigService>(),
                                                                  i.get<IPixConfigService>(), *i.get<AppController>());
        }),
    };
}

std::vector<ModuleRoute> ContaDigitalModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               auto controller = i.get<ContaDigitalConfigController>();
                               // Set before the page is built, so the stores are in place for its
                               // load. A missing key gives an invalid QVariant, whose value is a
                               // null pointer, and load then reads the stored settings instead.
                               controller->setArgumentos(
                                   args.data.value(QStringLiteral("contaDigital")).value<std::shared_ptr<ContaDigitalConfigStore>>(),
                                   args.data.value(QStringLiteral("pixConfig")).value<std::shared_ptr<PixConfigStore>>());
                               return new ContaDigitalConfigPage(controller);
                           }),
    };
}
