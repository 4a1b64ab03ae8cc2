/*
 * Wires the NFC-e checklist: a service over three local repositories, a controller over that
 * service, and a page over the controller at the module's root route.
 */
#include "app/modules/administrativo/configuracoes_pendentes_nfe/configuracoes_pendentes_nfe_module.h"

#include "app/modules/administrativo/configuracoes_pendentes_nfe/pages/configuracoes_pendentes_nfe_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfiguracoesPendentesNFeModule::binds() const {
    return {
        Bind::lazySingleton<ConfiguracoesPendentesNFeService>([](Injector& i) {
            // This module does not bind the three repositories itself, so the injector must be
            // able to resolve them from elsewhere.
            return std::make_shared<ConfiguracoesPendentesNFeService>(i.get<IDadosEmpresaRepositoryLocal>(),
                                                                      i.get<IConfiguracaoFiscalRepositoryLocal>(),
                                                                      i.get<INfeConfigRepositoryLocal>());
        }),
        Bind::lazySingleton<ConfiguracoesPendentesNFeController>([](Injector& i) {
            return std::make_shared<ConfiguracoesPendentesNFeController>(i.get<ConfiguracoesPendentesNFeService>());
        }),
    };
}

std::vector<ModuleRoute> ConfiguracoesPendentesNFeModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // The page shares ownership of the controller, which therefore lives at least as long as
        // the page does.
        return new ConfiguracoesPendentesNFePage(i.get<ConfiguracoesPendentesNFeController>());
    })};
}
