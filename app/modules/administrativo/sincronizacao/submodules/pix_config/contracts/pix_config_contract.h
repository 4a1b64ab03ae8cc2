#pragma once

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The static PIX settings as the centralised base stores them. A missing or unknown key type
// reads as CPF/CNPJ; both channel switches are required; a description never travels as null.
class PixConfigContract : public ISincContract<PixConfigDto> {
public:
    PixConfigContract() = default;
    PixConfigContract(PixConfigDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PixConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
