#include "app/modules/administrativo/operadores/submodules/permissoes/permissoes_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/pages/permissoes_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PermissoesModule::binds() const {
    return {Bind::perPage<PermissoesController>([](Injector& i) {
        return std::make_shared<PermissoesController>(i.get<IPermissoesService>(), *i.get<AppController>());
    })};
}

std::vector<ModuleRoute> PermissoesModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new PermissoesPage(i.get<PermissoesController>());
    })};
}
