#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"

// A kitchen print point. A roll width missing or unknown reads as 80 mm; the texts, the column
// count and the three switches are required.
class PontoImpressaoConfigContract : public ISincContract<PontoImpressaoConfigDto> {
public:
    PontoImpressaoConfigContract(std::optional<PontoImpressaoConfigDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PontoImpressaoConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
