/*
 * Wires the stock report into the application: one lazily created controller, and the page that
 * shows it.
 */
#include "app/modules/relatorios/submodules/estoque_rel/estoque_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/submodules/estoque_rel/pages/estoque_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EstoqueRelModule::binds() const {
    return {Bind::lazySingleton<EstoqueRelController>([](Injector& i) {
        // No executor is given, so queries run on the worker pool. AppController goes in as a
        // plain pointer, which the controller does not own, so it must outlive the controller.
        return std::make_shared<EstoqueRelController>(EstoqueRelController::Servicos{
            std::make_shared<EstoqueRelRepositoryLocal>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> EstoqueRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new EstoqueRelPage(i.get<EstoqueRelController>(), i.get<ProdGrupoService>());
    })};
}
