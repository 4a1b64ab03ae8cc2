/*
 * Registers the report's controller as a lazy singleton and hands it to the page of the one route,
 * along with the services that the injector resolves for the filters.
 */
#include "app/modules/relatorios/submodules/evolucao_vendas/evolucao_vendas_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/submodules/evolucao_vendas/pages/evolucao_vendas_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EvolucaoVendasModule::binds() const {
    return {Bind::lazySingleton<EvolucaoVendasController>([](Injector&) {
        // `executarConsulta` is not named here and keeps its empty default; the tests pass an
        // executor of their own.
        return std::make_shared<EvolucaoVendasController>(
            EvolucaoVendasController::Servicos{std::make_shared<VendaRepositoryLocal>()});
    })};
}

std::vector<ModuleRoute> EvolucaoVendasModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // AppController goes in as a raw pointer, so the page does not keep it alive, unlike the
        // three shared pointers.
        return new EvolucaoVendasPage(i.get<EvolucaoVendasController>(), i.get<AppController>().get(),
                                      i.get<ProdGrupoService>(), i.get<DispositivoClienteService>());
    })};
}
