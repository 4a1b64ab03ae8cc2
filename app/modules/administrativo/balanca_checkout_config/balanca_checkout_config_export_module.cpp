/*
 * Registers the checkout scale's repository and settings service for other modules, the service
 * under its interface.
 */
#include "app/modules/administrativo/balanca_checkout_config/balanca_checkout_config_export_module.h"

#include "app/modules/administrativo/balanca_checkout_config/services/balanca_checkout_config_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> BalancaCheckoutConfigExportModule::binds() const {
    return {
        Bind::lazySingleton<BalancaCheckoutConfigRepositoryLocal>().exportedBinding(),
        Bind::lazySingleton<BalancaCheckoutConfigService>(As<IBalancaCheckoutConfigService>{}, [](Injector& i) {
            // The repository comes from the injector, so the service shares the single lazily
            // created instance with whoever else asks for it.
            return std::make_shared<BalancaCheckoutConfigService>(i.get<BalancaCheckoutConfigRepositoryLocal>());
        }).exportedBinding(),
    };
}
