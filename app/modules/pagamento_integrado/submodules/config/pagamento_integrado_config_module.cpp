#include "app/modules/pagamento_integrado/submodules/config/pagamento_integrado_config_module.h"

#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_selecionar_page.h"
#include "app/shared/router/injector.h"

std::vector<ModuleRoute> PagamentoIntegradoConfigModule::routes() const {
    const auto pagina = [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new PagamentoIntegradoPosSelecionarPage(i.get<IPagamentoIntegradoPOSService>(),
                                                       args.data.value(QStringLiteral("returnItem")).toBool());
    };
    return {ModuleRoute::child(QStringLiteral("/"), pagina), ModuleRoute::child(QStringLiteral("/selecionar"), pagina)};
}
