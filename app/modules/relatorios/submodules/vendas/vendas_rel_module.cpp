/*
 * Wires the sales report into the application: the injector builds its controller on first request
 * and the route builds a page around it.
 */
#include "app/modules/relatorios/submodules/vendas/vendas_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/modules/relatorios/submodules/vendas/pages/vendas_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> VendasRelModule::binds() const {
    return {Bind::lazySingleton<VendasRelController>([](Injector& i) {
        // The query executor is left out here and takes its default; tests pass their own.
        return std::make_shared<VendasRelController>(VendasRelController::Servicos{
            i.get<IVendaService>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> VendasRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        // A route opened without the argument gives no preset, and the page then waits for the
        // user to filter.
        return new VendasRelPage(i.get<VendasRelController>(), i.get<AppController>().get(),
                                 i.get<DispositivoClienteService>(), PaginaRelatorio::filtroPeriodo(args));
    })};
}
