/*
 * Registers the returns report's controller as a lazy singleton and opens its page at "/" with the
 * controller taken from the injector.
 */
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/devolucao_fornecedor_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/pages/devolucao_fornecedor_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DevolucaoFornecedorRelModule::binds() const {
    return {Bind::lazySingleton<DevolucaoFornecedorRelController>([](Injector& i) {
        // IDevolucaoFornecedorService is not bound by this module, so the injector has to find it
        // elsewhere; AppController goes in as a raw pointer that keeps nothing alive.
        return std::make_shared<DevolucaoFornecedorRelController>(
            i.get<IDevolucaoFornecedorService>(),
            DevolucaoFornecedorRelController::Servicos{i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> DevolucaoFornecedorRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new DevolucaoFornecedorRelPage(i.get<DevolucaoFornecedorRelController>());
    })};
}
