#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"

// The marketplace settings as the centralised base stores them: the five switches and the
// polling device required, the tokens and the marketplace's ids optional.
class ConfiguracaoIFoodContract : public ISincContract<ConfiguracaoIFoodDto> {
public:
    ConfiguracaoIFoodContract() = default;
    ConfiguracaoIFoodContract(ConfiguracaoIFoodDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfiguracaoIFoodContract& fromJson(const nlohmann::ordered_json& json) override;
};
