/*
 * Wires the invalid-NCM screen into the router: one binding builds its controller and one child
 * route builds its page from that controller. The controller gets an NCM service made on the spot,
 * whose settings, company data and product dependencies are resolved from the injector.
 */
#include "app/modules/administrativo/ncm_config/ncm_produtos_invalidos_module.h"

#include "app/modules/administrativo/ncm_config/pages/ncm_produtos_invalidos_page.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/injector.h"

// The binding below asks the injector for ProdutoService, which this import supplies.
std::vector<std::shared_ptr<Module>> NcmProdutosInvalidosModule::imports() const {
    return {std::make_shared<ProdutoExportModule>()};
}

std::vector<Binding> NcmProdutosInvalidosModule::binds() const {
    // The root's NCM service has no product service: this screen's is its own, over it.
    return {
        Bind::perPage<NcmProdutosInvalidosController>([](Injector& i) {
            // The repository can be created here because it has no fields of its own; its queries
            // go through SQFLiteHelper.
            return std::make_shared<NcmProdutosInvalidosController>(std::make_shared<NcmConfigService>(
                std::make_shared<NcmConfigRepositoryLocal>(), i.get<IAppConfigService>(),
                i.get<IDadosEmpresaRepositoryLocal>(), i.get<ProdutoService>()));
        }),
    };
}

std::vector<ModuleRoute> NcmProdutosInvalidosModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The path is relative to where the module is mounted.
                               return new NcmProdutosInvalidosPage(i.get<NcmProdutosInvalidosController>());
                           }),
    };
}
