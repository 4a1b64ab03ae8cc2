/*
 * Wires the minimum-stock report into the router: its controller is bound with services from the
 * injector, and its page is built around that controller.
 */
#include "app/modules/relatorios/submodules/estoque_minimo/estoque_minimo_module.h"

#include "app/app_controller.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/submodules/estoque_minimo/pages/estoque_minimo_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EstoqueMinimoModule::binds() const {
    return {Bind::lazySingleton<EstoqueMinimoController>([](Injector& i) {
        // The executor and the route opener are left out, so the controller's constructor falls
        // back to the module router for opening forms.
        return std::make_shared<EstoqueMinimoController>(EstoqueMinimoController::Servicos{
            i.get<ProdutoRepositoryLocal>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> EstoqueMinimoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new EstoqueMinimoPage(i.get<EstoqueMinimoController>());
    })};
}
