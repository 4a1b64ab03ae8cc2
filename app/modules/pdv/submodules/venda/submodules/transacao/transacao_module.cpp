/*
 * Wires the charge page to its route and gives the page and the injector the same controller type,
 * built around the one AppController.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/transacao_module.h"

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/pages/transacao_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> TransacaoModule::binds() const {
    return {
        Bind::perPage<TransacaoController>(
            [](Injector& i) { return std::make_shared<TransacaoController>(*i.get<AppController>()); }),
    };
}

std::vector<ModuleRoute> TransacaoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The page shares ownership of its controller but holds
                               // AppController only by reference, so the latter must outlive it.
                               return new TransacaoPage(i.get<TransacaoController>(), *i.get<AppController>(), args.data);
                           }),
    };
}
