/*
 * Wires the company page into the router: binds() registers its controller, imports() brings in
 * the city module, and routes() builds the page from the injected controller and city service plus
 * two flags from the route data.
 */
#include "app/modules/administrativo/dados_empresa/dados_empresa_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/pages/dados_empresa_page.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DadosEmpresaModule::binds() const {
    // Created on first request and then shared, so each resolution in this module gets the same
    // controller and the same edited store. The controller keeps a plain reference to the
    // AppController, which must therefore outlive it.
    return {Bind::lazySingleton<DadosEmpresaController>([](Injector& i) {
        return std::make_shared<DadosEmpresaController>(i.get<DadosEmpresaService>(), i.get<INcmConfigService>(),
                                                        i.get<ConfiguracaoCatalogoService>(), *i.get<AppController>());
    })};
}

std::vector<std::shared_ptr<Module>> DadosEmpresaModule::imports() const {
    return {std::make_shared<CidadeExportModule>()};
}

std::vector<ModuleRoute> DadosEmpresaModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        // A missing key yields an invalid QVariant, which toBool() reads as false.
        const DadosEmpresaPage::Args flags{args.data.value(QStringLiteral("isPrimeirosPassos")).toBool(),
                                           args.data.value(QStringLiteral("isBackupRestaurado")).toBool()};
        return new DadosEmpresaPage(i.get<DadosEmpresaController>(), i.get<ICidadeService>(), flags);
    })};
}
