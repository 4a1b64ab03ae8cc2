/*
 * Opens the welcome page on the module's "/" route and hands it the controller taken from the
 * injector. The controller is a lazy singleton, so it is built on the first request and shared
 * with the page through a shared_ptr.
 */
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/apresentacao_aplicativo_module.h"

#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/controllers/apresentacao_aplicativo_controller.h"
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/pages/apresentacao_aplicativo_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ApresentacaoAplicativoModule::binds() const {
    return {Bind::lazySingleton<ApresentacaoAplicativoController>()};
}

std::vector<ModuleRoute> ApresentacaoAplicativoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& injector, const RouteArgs&) {
        return new ApresentacaoAplicativoPage(injector.get<ApresentacaoAplicativoController>());
    })};
}
