/*
 * Declares how the receipt page is assembled: which controller it needs, which other module it
 * depends on and which route opens it. When the route "/" is followed, its builder takes the sale
 * out of the route arguments, gets the controller from the injector and hands both to a new page.
 */
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/recebimento_pagamento_module.h"

#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/controllers/recebimento_pagamento_controller.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/pages/recebimento_pagamento_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> RecebimentoPagamentoModule::binds() const {
    return {
        Bind::perPage<RecebimentoPagamentoController>([](Injector& i) {
            // None of these three services is bound in this module, so the injector has to reach
            // them through other modules when the factory runs.
            return std::make_shared<RecebimentoPagamentoController>(
                i.get<ContaPagarReceberService>(), i.get<FinanceiroConfigService>(), i.get<IFechamentoCaixaService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> RecebimentoPagamentoModule::imports() const {
    return {std::make_shared<FechamentoCaixaExportModule>()};
}

std::vector<ModuleRoute> RecebimentoPagamentoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The sale is optional: a missing "venda" gives an invalid
                               // QVariant, canConvert then fails, and the page receives an empty
                               // optional instead of a default-constructed sale.
                               std::optional<VendaDto> venda;
                               const QVariant dado = args.data.value(QStringLiteral("venda"));
                               if (dado.canConvert<VendaDto>()) venda = dado.value<VendaDto>();
                               return new RecebimentoPagamentoPage(i.get<RecebimentoPagamentoController>(), std::move(venda));
                           }),
    };
}
