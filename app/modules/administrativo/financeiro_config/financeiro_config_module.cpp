/*
 * Connects the financial settings form to the router: the root route builds the page around a
 * controller made over the settings service.
 */
#include "app/modules/administrativo/financeiro_config/financeiro_config_module.h"

#include "app/modules/administrativo/financeiro_config/pages/financeiro_config_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> FinanceiroConfigModule::binds() const {
    // The service itself is not bound in this list, so the injector must find it in another
    // binding.
    return {
        Bind::perPage<FinanceiroConfigController>(
            [](Injector& i) { return std::make_shared<FinanceiroConfigController>(i.get<FinanceiroConfigService>()); }),
    };
}

std::vector<ModuleRoute> FinanceiroConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new FinanceiroConfigPage(i.get<FinanceiroConfigController>());
                           }),
    };
}
