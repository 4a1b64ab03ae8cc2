/*
 * Wires the NF-e settings screens into the router. The bindings say how the XML authorisation
 * service and the page controller are put together from other injected services, and the routes
 * build each page around a controller taken from the injector.
 */
#include "app/modules/administrativo/nfe_config/nfe_config_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/instituicao_financeira/instituicao_financeira_export_module.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page.h"
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page_primeiros_passos.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/router/injector.h"

std::vector<Binding> NfeConfigModule::binds() const {
    return {
        Bind::lazySingleton<AutorizacaoObterXmlService>([](Injector& i) {
            return std::make_shared<AutorizacaoObterXmlService>(i.get<AutorizacaoObterXmlRepositoryLocal>(),
                                                                i.getIfBound<IAutorizacaoObterXmlSincService>());
        }),
        Bind::perPage<NfeConfigController>([](Injector& i) {
            // AppController goes in dereferenced, not as a shared pointer, so this argument gives
            // the controller no share in its lifetime.
            return std::make_shared<NfeConfigController>(
                i.get<NfeConfigService>(), i.get<NotaFiscalRepositoryLocal>(), *i.get<AppController>(),
                i.get<DadosEmpresaService>(), i.get<AppConfigService>(), i.get<DispositivoClienteService>(),
                i.get<InstituicaoFinanceiraService>(), i.get<AutorizacaoObterXmlService>());
        }),
    };
}

std::vector<std::shared_ptr<Module>> NfeConfigModule::imports() const {
    return {std::make_shared<InstituicaoFinanceiraExportModule>()};
}

// The paths are relative to where the module is mounted: the tests reach them as "/nfe_config/"
// and "/nfe_config/nfe_config_primeiros_passos".
std::vector<ModuleRoute> NfeConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // Made without a parent, so whoever receives the pointer has to
                               // take ownership of the page.
                               return new NfeConfigPage(i.get<NfeConfigController>());
                           }),
        ModuleRoute::child(QStringLiteral("/nfe_config_primeiros_passos"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new NfeConfigPagePrimeirosPassos(i.get<NfeConfigController>());
                           }),
    };
}
