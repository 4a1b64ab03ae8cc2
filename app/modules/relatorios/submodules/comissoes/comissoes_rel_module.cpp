/*
 * Wires the commissions report: the page at "/" receives the one controller that the injector
 * builds on first request.
 */
#include "app/modules/relatorios/submodules/comissoes/comissoes_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/comissoes/pages/comissoes_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ComissoesRelModule::binds() const {
    return {Bind::lazySingleton<ComissoesRelController>([](Injector& i) {
        // The query executor is not given here and keeps its default. The app controller is passed
        // as a raw pointer, without ownership.
        return std::make_shared<ComissoesRelController>(ComissoesRelController::Servicos{
            std::make_shared<ComissoesRelRepository>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> ComissoesRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ComissoesRelPage(i.get<ComissoesRelController>());
    })};
}
