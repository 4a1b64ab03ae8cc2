/*
 * Wires the unit screens: the controllers, the imported repository and service, and four routes.
 * The two list routes differ only in pick mode, and the two form routes share one builder that
 * looks at the route arguments.
 */
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"

#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_cadastro_page.h"
#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_listagem_page.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ProdUnidadeModule::binds() const {
    return {
        Bind::lazySingleton<ProdUnidadeController>(
            [](Injector& i) { return std::make_shared<ProdUnidadeController>(i.get<ProdUnidadeService>()); }),
        Bind::perPage<ProdUnidadeCadastroController>([](Injector& i) {
            // Each form page gets its own controller and so its own edit state, while the
            // ProdUnidadeController passed in is the same instance the list page uses.
            return std::make_shared<ProdUnidadeCadastroController>(i.get<ProdUnidadeService>(),
                                                                   i.get<ProdUnidadeController>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> ProdUnidadeModule::imports() const {
    return {std::make_shared<ProdUnidadeExportModule>()};
}

std::vector<ModuleRoute> ProdUnidadeModule::routes() const {
    // Returns a page builder with the mode captured by value, so the builder stays valid after
    // this function returns.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new ProdUnidadeListagemPage(i.get<ProdUnidadeController>(), selecionar);
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<ProdUnidadeDto> unidade;
        // The argument decides between editing and adding, not the path: without "unidade" the
        // optional stays empty and the form opens on a new unit.
        if (args.data.contains(QStringLiteral("unidade")))
            unidade = args.data.value(QStringLiteral("unidade")).value<ProdUnidadeDto>();
        return new ProdUnidadeCadastroPage(QStringLiteral("Unidade"), i.get<ProdUnidadeCadastroController>(), unidade);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
