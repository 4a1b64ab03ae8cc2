/*
 * Wires the fiscal settings screens into the router: which controllers can be injected and which
 * page a path builds. The outgoing rules sit in a nested module with its own controller binding,
 * while the CFOP page takes nothing from the injector.
 */
#include "app/modules/administrativo/fiscal/fiscal_module.h"

#include "app/modules/administrativo/fiscal/pages/configuracao_fiscal_cfop_page.h"
#include "app/modules/administrativo/fiscal/pages/configuracao_fiscal_saida_page.h"
#include "app/modules/administrativo/fiscal/pages/fiscal_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> FiscalModule::binds() const {
    return {Bind::lazySingleton<FiscalController>()};
}

// Paths are relative to where the module is mounted: under "/configuracoes/fiscal" the menu
// answers at "/configuracoes/fiscal/".
std::vector<ModuleRoute> FiscalModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new FiscalPage(i.get<FiscalController>());
                           }),
        ModuleRoute::mount(QStringLiteral("/fiscal_saida"), std::make_shared<ConfiguracaoFiscalSaidaModule>()),
        ModuleRoute::child(QStringLiteral("/fiscal_cfop"),
                           [](Injector&, const RouteArgs&) -> QWidget* { return new ConfiguracaoFiscalCfopPage; }),
    };
}

// The service is bound by neither module here, so an enclosing module has to provide it before the
// controller is first asked for.
std::vector<Binding> ConfiguracaoFiscalSaidaModule::binds() const {
    return {
        Bind::lazySingleton<ConfiguracaoFiscalSaidaController>([](Injector& i) {
            return std::make_shared<ConfiguracaoFiscalSaidaController>(i.get<ConfiguracaoFiscalService>());
        }),
    };
}

std::vector<ModuleRoute> ConfiguracaoFiscalSaidaModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new ConfiguracaoFiscalSaidaPage(i.get<ConfiguracaoFiscalSaidaController>());
                           }),
    };
}
