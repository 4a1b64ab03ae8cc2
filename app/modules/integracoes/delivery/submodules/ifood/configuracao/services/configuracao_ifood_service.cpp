#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

void ConfiguracaoIFoodService::updateToken(const QString& accessToken, const QString& refreshToken) {
    std::optional<ConfiguracaoIFoodDto> config = get();
    if (!config) throw ApiIFoodConfigurationException();
    if (config->accessToken == accessToken && config->refreshToken == refreshToken) return;
    config->accessToken = accessToken;
    config->refreshToken = refreshToken;
    ConfiguracaoIFoodDto stored = writeThrough(*config, BaseCentralizadaState::ativada(), false, nullptr);
    repository().updateTokens(stored);
}
