/*
 * Wires the checkout scale's settings page: the root route builds the page, which gets its
 * controller from the injector.
 */
#include "app/modules/administrativo/balanca_checkout_config/balanca_checkout_config_module.h"

#include "app/modules/administrativo/balanca_checkout_config/balanca_checkout_config_export_module.h"
#include "app/modules/administrativo/balanca_checkout_config/pages/balanca_checkout_config_page.h"
#include "app/modules/administrativo/balanca_checkout_config/services/leitura_balanca_checkout.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/router/injector.h"

std::vector<Binding> BalancaCheckoutConfigModule::binds() const {
    return {
        Bind::perPage<BalancaCheckoutConfigController>([](Injector& i) {
            // The serial plugin is read when the controller is created, not when the bindings are
            // listed. The weight-reading function is passed in as a parameter.
            return std::make_shared<BalancaCheckoutConfigController>(
                i.get<IBalancaCheckoutConfigService>(), PluginManager::getInstance().serial, lerPesoBalancaCheckout);
        }),
    };
}

std::vector<std::shared_ptr<Module>> BalancaCheckoutConfigModule::imports() const {
    // The settings service that the controller asks for is bound in this imported module; without
    // the import it could not be resolved here.
    return {std::make_shared<BalancaCheckoutConfigExportModule>()};
}

std::vector<ModuleRoute> BalancaCheckoutConfigModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new BalancaCheckoutConfigPage(i.get<BalancaCheckoutConfigController>());
                           }),
    };
}
