#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/shared/dtos/cidade_dto.h"

// A city as the centralised base stores it; "idDispositivo" is required.
class CidadeContract : public ISincContract<CidadeDto> {
public:
    CidadeContract(std::optional<CidadeDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    CidadeContract& fromJson(const nlohmann::ordered_json& json) override;
};
