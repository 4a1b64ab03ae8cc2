/*
 * Forwards reads of the settings records to seven injected services, whose presence is checked
 * once at construction so that the getters can call them directly.
 */
#include "app/configuration_manager.h"

#include "app/shared/repositories/argument_error.h"

namespace {
// A template because the services share no base type here, so one check serves a shared_ptr to any
// of them.
template <typename S>
void configurationManagerRequire(const std::shared_ptr<S>& service, const char* name) {
    if (!service) throw ArgumentError::notNull(QString::fromLatin1(name));
}
}  // namespace

// The checks read services_, not the parameter, whose pointers are null once moved from. They run
// in order, so with two services missing the error names the earlier one.
ConfigurationManager::ConfigurationManager(Services services) : services_(std::move(services)) {
    configurationManagerRequire(services_.dadosEmpresa, "dadosEmpresa");
    configurationManagerRequire(services_.configuracaoIFood, "configuracaoIFood");
    configurationManagerRequire(services_.configuracaoCatalogo, "configuracaoCatalogo");
    configurationManagerRequire(services_.appConfig, "appConfig");
    configurationManagerRequire(services_.nfeConfig, "nfeConfig");
    configurationManagerRequire(services_.configFiscal, "configFiscal");
    configurationManagerRequire(services_.baseCentralizada, "baseCentralizada");
}

// No null check is needed here or in the getters below: the constructor has refused null pointers
// and services_ is const.
std::optional<DadosEmpresaDto> ConfigurationManager::dadosEmpresa() const { return services_.dadosEmpresa->get(); }

std::optional<ConfiguracaoIFoodDto> ConfigurationManager::configuracaoIFood() const {
    return services_.configuracaoIFood->get();
}

std::optional<ConfiguracaoCatalogoDto> ConfigurationManager::configuracaoCatalogo() const {
    return services_.configuracaoCatalogo->get();
}

std::optional<AppConfigDto> ConfigurationManager::appConfig() const { return services_.appConfig->get(); }

std::optional<NfeConfigDto> ConfigurationManager::nfeConfig() const { return services_.nfeConfig->get(); }

std::optional<ConfiguracaoFiscalDto> ConfigurationManager::configFiscal() const {
    return services_.configFiscal->get();
}

std::optional<BaseCentralizadaDto> ConfigurationManager::baseCentralizada() const {
    return services_.baseCentralizada->get();
}
