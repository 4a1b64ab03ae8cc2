/*
 * Wires the report together: the injector builds the controller on first request, and the route
 * creates a page around it.
 */
#include "app/modules/relatorios/submodules/devolucao_vendas/devolucao_venda_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/devolucao_vendas/pages/devolucao_vendas_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DevolucaoVendaRelModule::binds() const {
    return {Bind::lazySingleton<DevolucaoVendasRelController>([](Injector& i) {
        // AppController is passed as a raw pointer, so the report controller does not keep it
        // alive.
        return std::make_shared<DevolucaoVendasRelController>(DevolucaoVendasRelController::Servicos{
            i.get<IVendaService>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> DevolucaoVendaRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // Each visit gets a new page, while the controller comes from the injector.
        return new DevolucaoVendasRelPage(i.get<DevolucaoVendasRelController>());
    })};
}
