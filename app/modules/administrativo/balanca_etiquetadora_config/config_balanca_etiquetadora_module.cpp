#include "app/modules/administrativo/balanca_etiquetadora_config/config_balanca_etiquetadora_module.h"

#include "app/modules/administrativo/balanca_etiquetadora_config/pages/config_balanca_etiquetadora_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigBalancaEtiquetadoraModule::binds() const {
    return {
        // The settings' cloud exchange is not bound yet: with the centralised base active a save
        // is refused with its message instead of being kept on this device only.
        Bind::perPage<ConfigBalancaEtiquetadoraController>([](Injector& i) {
            return std::make_shared<ConfigBalancaEtiquetadoraController>(std::make_shared<ConfigBalancaEtiquetadoraService>(
                std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>(), nullptr, i.get<ProdutoService>()));
        }),
    };
}

std::vector<ModuleRoute> ConfigBalancaEtiquetadoraModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ConfigBalancaEtiquetadoraPage(i.get<ConfigBalancaEtiquetadoraController>());
    })};
}
