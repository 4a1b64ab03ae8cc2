/*
 * Connects the city routes to their pages and controllers. The list controller is a single
 * instance, used by the list pages and also handed to the registration controllers, so both work
 * on the same object; each registration page gets a controller of its own. The city service comes
 * from the imported export module.
 */
#include "app/modules/cidade/cidade_module.h"

#include "app/app_controller.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cidade/pages/cadastro/cidade_cadastro_controller.h"
#include "app/modules/cidade/pages/cadastro/cidade_cadastro_page.h"
#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"
#include "app/modules/cidade/pages/busca/cidade_busca_page.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> CidadeModule::binds() const {
    return {
        Bind::lazySingleton<cidade_busca_page::CidadeBuscaController>([](Injector& i) {
            return std::make_shared<cidade_busca_page::CidadeBuscaController>(i.get<CidadeService>());
        }),
        Bind::perPage<CidadeCadastroController>([](Injector& i) {
            return std::make_shared<CidadeCadastroController>(i.get<CidadeService>(),
                                                              i.get<cidade_busca_page::CidadeBuscaController>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> CidadeModule::imports() const { return {std::make_shared<CidadeExportModule>()}; }

std::vector<ModuleRoute> CidadeModule::routes() const {
    // Returns a page factory with `selecionar` fixed, so "/" and "/buscar" differ only in that
    // flag. The operator's rights are read each time a page is built, not when the routes are
    // declared.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new CidadeBuscaPage(i.get<cidade_busca_page::CidadeBuscaController>(), selecionar,
                                       i.get<AppController>()->operadorAdmin());
        };
    };
    // Serves both adding and updating: without a "cidade" argument the optional stays empty and
    // the page opens for a new city.
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<CidadeDto> cidade;
        if (args.data.contains(QStringLiteral("cidade"))) cidade = args.data.value(QStringLiteral("cidade")).value<CidadeDto>();
        return new CidadeCadastroPage(QStringLiteral("Cidade"), i.get<CidadeCadastroController>(), cidade);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
