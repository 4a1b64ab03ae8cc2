/*
 * Wires the log page to its controller: the route asks the injector for the controller, whose
 * factory asks for the service.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/log_autenticacao_module.h"

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/pages/log_autenticacao_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> LogAutenticacaoModule::binds() const {
    // Made at the first request and then shared, so a page opened again gets the same controller.
    return {Bind::lazySingleton<LogAutenticacaoController>(
        [](Injector& i) { return std::make_shared<LogAutenticacaoController>(i.get<ILogAutenticacaoService>()); })};
}

std::vector<ModuleRoute> LogAutenticacaoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new LogAutenticacaoPage(i.get<LogAutenticacaoController>());
    })};
}
