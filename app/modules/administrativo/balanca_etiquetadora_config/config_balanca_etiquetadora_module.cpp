#include "app/modules/administrativo/balanca_etiquetadora_config/config_balanca_etiquetadora_module.h"

#include "app/modules/administrativo/balanca_etiquetadora_config/pages/config_balanca_etiquetadora_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigBalancaEtiquetadoraModule::binds() const {
    return {
        Bind::perPage<ConfigBalancaEtiquetadoraController>([](Injector& i) {
            return std::make_shared<ConfigBalancaEtiquetadoraController>(std::make_shared<ConfigBalancaEtiquetadoraService>(
                std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>(), i.getIfBound<IConfigBalancaEtiquetadoraSincService>(),
                i.get<ProdutoService>()));
        }),
    };
}

std::vector<ModuleRoute> ConfigBalancaEtiquetadoraModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ConfigBalancaEtiquetadoraPage(i.get<ConfigBalancaEtiquetadoraController>());
    })};
}
