/*
 * Wires the payment-order settings screen: its single route builds the page, whose controller is
 * resolved from the injector and takes the two services it works with.
 */
#include "app/modules/ordem_pagamento/ordem_pagamento_config_module.h"

#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"
#include "app/modules/ordem_pagamento/pages/ordem_pagamento_config_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> OrdemPagamentoConfigModule::binds() const {
    return {
        Bind::perPage<OrdemPagamentoConfigService>([](Injector&) {
            return std::make_shared<OrdemPagamentoConfigService>(std::make_shared<OrdemPagamentoConfigRepositoryLocal>());
        }),
        Bind::perPage<OrdemPagamentoConfigController>([](Injector& i) {
            // No binding here supplies OrdemPagamentoConfigPosService, so an enclosing module
            // must, as the test's root module does with a lazy singleton; opening the page depends
            // on it.
            return std::make_shared<OrdemPagamentoConfigController>(i.get<OrdemPagamentoConfigService>(),
                                                                    i.get<OrdemPagamentoConfigPosService>());
        }),
    };
}

std::vector<ModuleRoute> OrdemPagamentoConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
            return new OrdemPagamentoConfigPage(i.get<OrdemPagamentoConfigController>());
        }),
    };
}
