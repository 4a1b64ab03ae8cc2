/*
 * Wires the group pages together: which controllers exist and for how long, and which route opens
 * which page. Each route builder takes its controller from the injector and its input from the
 * route's arguments, whose keys are the contract with the callers that push the route.
 */
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"

#include "app/app_controller.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_cadastro_page.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_listagem_page.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_selecionar_page.h"
#include "app/shared/router/injector.h"

// The list controller is one shared object, while the form and the selection get their own for
// each page, so edits and ticks do not carry over from one opening to the next.
std::vector<Binding> ProdGrupoModule::binds() const {
    return {
        Bind::lazySingleton<ProdGrupoController>(
            [](Injector& i) { return std::make_shared<ProdGrupoController>(i.get<ProdGrupoService>()); }),
        Bind::perPage<ProdGrupoCadastroController>([](Injector& i) {
            // The form receives the same list controller the list page uses, which is how it can
            // tell that list about a save or a delete.
            return std::make_shared<ProdGrupoCadastroController>(
                i.get<ProdGrupoService>(), i.get<ProdGrupoController>(), i.get<ProdutoRepositoryLocal>(),
                [app = i.get<AppController>()](const QString& entidade, const QString& id) {
                    // The lambda holds the app controller it was given, so the form controller
                    // needs to know only a function, not the application.
                    app->gerarSincronizacaoIFood(entidade, id);
                });
        }),
        Bind::perPage<ProdGrupoSelecionarController>(
            [](Injector& i) { return std::make_shared<ProdGrupoSelecionarController>(i.get<ProdGrupoService>()); }),
    };
}

std::vector<std::shared_ptr<Module>> ProdGrupoModule::imports() const { return {std::make_shared<ProdutoExportModule>()}; }

std::vector<ModuleRoute> ProdGrupoModule::routes() const {
    // Returns a route builder for the given mode. The flag is captured by value because the
    // builder runs long after this call has returned.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new ProdGrupoListagemPage(i.get<ProdGrupoController>(), selecionar);
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        std::optional<ProdGrupoDto> grupo;
        // The one builder serves both form routes: "/adicionar" is pushed without a "grupo" and so
        // opens a new group, while "/atualizar" carries the tapped one.
        if (args.data.contains(QStringLiteral("grupo"))) grupo = args.data.value(QStringLiteral("grupo")).value<ProdGrupoDto>();
        return new ProdGrupoCadastroPage(QStringLiteral("Grupo"), i.get<ProdGrupoCadastroController>(), grupo);
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
        ModuleRoute::child(QStringLiteral("/selecionar"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Missing arguments become default values: an empty dto, which
                               // leaves no group out and starts with every group ticked, and empty
                               // callbacks, which the page tests before calling.
                               return new ProdGrupoSelecionarPage(
                                   i.get<ProdGrupoSelecionarController>(), args.data.value(QStringLiteral("dto")).value<GrupoSelecionarDto>(),
                                   args.data.value(QStringLiteral("onSave")).value<GrupoSelecionarOnSave>(),
                                   args.data.value(QStringLiteral("onValidate")).value<GrupoSelecionarOnValidate>());
                           }),
    };
}
