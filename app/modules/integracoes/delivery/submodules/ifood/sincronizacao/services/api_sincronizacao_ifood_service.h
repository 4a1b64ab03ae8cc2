#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"

// The base of every service that talks to the merchant API: the settings service, and a client
// of its own built on it.
class ApiSincronizacaoIFoodService {
public:
    explicit ApiSincronizacaoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                          ApiIFood::Limites limites = ApiIFood::kLimites)
        : configuracao_(configuracao), api_(std::make_shared<ApiIFood>(std::move(configuracao), limites)) {}
    virtual ~ApiSincronizacaoIFoodService() = default;

    // The stored settings; ApiIFoodConfigurationException without them.
    ConfiguracaoIFoodDto getConfig() const { return api_->getAuthConfig(); }

protected:
    ConfiguracaoIFoodService& configuracao() const { return *configuracao_; }
    const ApiIFood& api() const { return *api_; }

private:
    std::shared_ptr<ConfiguracaoIFoodService> configuracao_;
    std::shared_ptr<ApiIFood> api_;
};
