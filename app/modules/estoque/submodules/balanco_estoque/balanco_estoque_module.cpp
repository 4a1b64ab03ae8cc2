/*
 * Wires the stock count's screens to their controllers, service and repositories. The search page
 * is the module's root, the counting page serves both adding and updating, and the two later steps
 * work on the counting page's own controller, which travels in the route arguments. Opening those
 * steps therefore needs a "cadastro" argument, while the counting page looks for "balanco".
 */
#include "app/modules/estoque/submodules/balanco_estoque/balanco_estoque_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_busca_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_quebra_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_sem_contagem_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_busca_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_cadastro_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_quebra_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_sem_contagem_page.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/shared/router/injector.h"

namespace balanco_estoque_module {

// The counting screen's controller, handed to the steps after it.
std::shared_ptr<BalancoEstoqueCadastroController> cadastroDe(const RouteArgs& args) {
    // Gives a null pointer when the argument is missing or holds another type, since QVariant then
    // returns a default value. The stored type must be exactly this shared_ptr.
    return args.data.value(QStringLiteral("cadastro")).value<std::shared_ptr<BalancoEstoqueCadastroController>>();
}

}  // namespace balanco_estoque_module

// Repositories and service are bound as singletons, so the screens share them, while the
// controllers are bound per page because each holds one screen's work.
std::vector<Binding> BalancoEstoqueModule::binds() const {
    return {
        Bind::lazySingleton<BalancoEstoqueRepositoryLocal>(),
        Bind::lazySingleton<ProdAjusteEstoqueRepositoryLocal>(),
        Bind::lazySingleton<BalancoEstoqueService>([](Injector& i) {
            // The sync service is looked up with getIfBound because it may not be bound; the three
            // repositories are required.
            return std::make_shared<BalancoEstoqueService>(i.get<BalancoEstoqueRepositoryLocal>(), i.get<ProdutoRepositoryLocal>(),
                                                           i.get<ProdAjusteEstoqueRepositoryLocal>(),
                                                           i.getIfBound<IBalancoEstoqueSincService>());
        }),
        Bind::perPage<BalancoEstoqueBuscaController>(
            [](Injector& i) { return std::make_shared<BalancoEstoqueBuscaController>(i.get<BalancoEstoqueService>()); }),
        Bind::perPage<BalancoEstoqueCadastroController>([](Injector& i) {
            // The counting controller gets AppController as a bare pointer and does not own it, so
            // the application's controller must outlive it.
            return std::make_shared<BalancoEstoqueCadastroController>(i.get<BalancoEstoqueService>(), i.get<AppController>().get());
        }),
        Bind::perPage<BalancoEstoqueSemContagemController>(
            [](Injector& i) { return std::make_shared<BalancoEstoqueSemContagemController>(i.get<BalancoEstoqueService>()); }),
        Bind::perPage<BalancoEstoqueQuebraController>([](Injector&) { return std::make_shared<BalancoEstoqueQuebraController>(); }),
    };
}

// The service needs ProdutoRepositoryLocal, which this module does not bind itself, so it has to
// come from outside; the product export is the only module imported here.
std::vector<std::shared_ptr<Module>> BalancoEstoqueModule::imports() const { return {std::make_shared<ProdutoExportModule>()}; }

std::vector<ModuleRoute> BalancoEstoqueModule::routes() const {
    namespace m = balanco_estoque_module;
    // One builder serves "/adicionar" and "/atualizar", so the page can tell them apart only by
    // its arguments: without "balanco" it receives a null store, otherwise the count passed by the
    // caller.
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new BalancoEstoqueCadastroPage(i.get<BalancoEstoqueCadastroController>(),
                                              args.data.value(QStringLiteral("balanco")).value<std::shared_ptr<BalancoEstoqueStore>>());
    };
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* { return new BalancoEstoqueBuscaPage(i.get<BalancoEstoqueBuscaController>()); }),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
        ModuleRoute::child(QStringLiteral("/") + QLatin1String(BalancoEstoqueRotas::kQuebra),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The page has its own controller for this step but takes the
                               // counting controller from the arguments. Asking the injector for
                               // that one, which is bound per page, would not ensure the instance
                               // holding the count in progress.
                               return new BalancoEstoqueQuebraPage(i.get<BalancoEstoqueQuebraController>(), m::cadastroDe(args),
                                                                   i.get<AppController>().get());
                           }),
        ModuleRoute::child(QStringLiteral("/") + QLatin1String(BalancoEstoqueRotas::kSemContagem),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Needs the same "cadastro" argument as the step above, so both
                               // steps act on one count.
                               return new BalancoEstoqueSemContagemPage(i.get<BalancoEstoqueSemContagemController>(), m::cadastroDe(args));
                           }),
    };
}
