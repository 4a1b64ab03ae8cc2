/*
 * Wires the login page to its services: the controller is created at its first request, from
 * services resolved by the injector, and the page at "/" receives that same instance.
 */
#include "app/modules/administrativo/operadores/submodules/login/login_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/login/pages/login_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> LoginModule::binds() const {
    return {Bind::lazySingleton<LoginController>([](Injector& i) {
        // The exempt company is left out, so the constructor's default applies. AppController is
        // passed by reference and has to outlive the controller.
        return std::make_shared<LoginController>(i.get<ILoginService>(), i.get<IOperadorService>(),
                                                 i.get<IAppConfigService>(), *i.get<AppController>(),
                                                 i.get<IFechamentoCaixaService>());
    })};
}

std::vector<std::shared_ptr<Module>> LoginModule::imports() const {
    return {std::make_shared<FechamentoCaixaExportModule>()};
}

std::vector<ModuleRoute> LoginModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new LoginPage(i.get<LoginController>(), *i.get<AppController>());
    })};
}
