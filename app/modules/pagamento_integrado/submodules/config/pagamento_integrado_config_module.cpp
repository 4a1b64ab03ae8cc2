/*
 * Wires the settings screens: a controller built from the injector's services and the two routes
 * that hand it to their pages. The POS and configuration services are taken as bound, while the
 * hub factory and the application controller may be absent, and the screens still open then.
 */
#include "app/modules/pagamento_integrado/submodules/config/pagamento_integrado_config_module.h"

#include "app/app_controller.h"
#include "app/modules/pagamento_integrado/submodules/config/controllers/pagamento_integrado_pos_controller.h"
#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_page.h"
#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_selecionar_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PagamentoIntegradoConfigModule::binds() const {
    return {
        Bind::perPage<PagamentoIntegradoPOSController>([](Injector& i) {
            PagamentoIntegradoPOSController::Dependencias d;
            d.posService = i.get<PagamentoIntegradoPOSService>();
            d.configService = i.get<PagamentoIntegradoConfigService>();
            // Null when unbound; the list still loads, and it is linking that raises an error.
            d.hubs = i.getIfBound<IPagamentoHubFactory>();
            const std::shared_ptr<AppController> app = i.getIfBound<AppController>();
            // Asked at each call, so a base changed after the page opened is seen; with no
            // application controller a default one is given.
            d.baseCentralizada = [app] { return app ? app->baseCentralizada().toDto() : BaseCentralizadaDto(); };
            return std::make_shared<PagamentoIntegradoPOSController>(std::move(d));
        }),
    };
}

std::vector<ModuleRoute> PagamentoIntegradoConfigModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"),
                               [](Injector& i, const RouteArgs&) -> QWidget* {
                                   return new PagamentoIntegradoPOSPage(i.get<PagamentoIntegradoPOSController>());
                               }),
            ModuleRoute::child(QStringLiteral("/selecionar"), [](Injector& i, const RouteArgs& args) -> QWidget* {
                // Without the argument, `returnItem` reads as false.
                return new PagamentoIntegradoPosSelecionarPage(i.get<PagamentoIntegradoPOSController>(),
                                                               args.data.value(QStringLiteral("returnItem")).toBool());
            })};
}
