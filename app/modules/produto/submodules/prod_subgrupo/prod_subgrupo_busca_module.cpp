/*
 * Mounts the pick list at "/", building a new controller and page each time the route is opened,
 * with the group service taken from the injector.
 */
#include "app/modules/produto/submodules/prod_subgrupo/prod_subgrupo_busca_module.h"

#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/submodules/prod_subgrupo/pages/prod_subgrupo_listagem_page.h"
#include "app/shared/router/injector.h"

std::vector<std::shared_ptr<Module>> ProdSubgrupoBuscaModule::imports() const { return {std::make_shared<ProdutoExportModule>()}; }

std::vector<ModuleRoute> ProdSubgrupoBuscaModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        // A missing argument or one of another type gives a default-built group; the controller's
        // fetch lists nothing for a group without an id.
        const ProdGrupoDto grupo = args.data.value(kArgGrupo).value<ProdGrupoDto>();
        return new ProdSubgrupoListagemPage(std::make_shared<ProdSubgrupoController>(grupo, i.get<ProdGrupoService>()));
    })};
}
