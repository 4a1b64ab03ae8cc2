#pragma once

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The digital-account settings as the centralised base stores them: the token as stored, the
// PIX key and its holder, and per channel the payment methods served by the account. A missing
// or unknown key type reads as CPF/CNPJ; a payment method no list holds fails the reading.
class ContaDigitalConfigContract : public ISincContract<ContaDigitalConfigDto> {
public:
    ContaDigitalConfigContract() = default;
    ContaDigitalConfigContract(ContaDigitalConfigDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ContaDigitalConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
