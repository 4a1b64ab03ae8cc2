/*
 * Wires the stock-count report into the router: the binding builds the controller with its
 * services, and the route builds a page around the controller taken from the injector.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/estoque_balanco_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/relatorios/submodules/estoque_balanco/pages/estoque_balanco_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> EstoqueBalancoModule::binds() const {
    return {Bind::lazySingleton<EstoqueBalancoController>([](Injector& i) {
        // The query executor is left at its default here, while the tests pass their own to hold
        // or fail a read.
        return std::make_shared<EstoqueBalancoController>(EstoqueBalancoController::Servicos{
            std::make_shared<BalancoEstoqueRepositoryLocal>(), i.get<AppController>().get(),
            i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> EstoqueBalancoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new EstoqueBalancoPage(i.get<EstoqueBalancoController>());
    })};
}
