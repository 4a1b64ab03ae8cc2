/*
 * Pairs an optional institution record with the device id it travels under, and converts the two
 * to and from JSON.
 */
#pragma once

#include "app/modules/administrativo/instituicao_financeira/dtos/instituicao_financeira_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A financial institution as the centralised base stores it; "padrao" is required.
class InstituicaoFinanceiraContract : public ISincContract<InstituicaoFinanceiraDto> {
public:
    InstituicaoFinanceiraContract() = default;
    InstituicaoFinanceiraContract(std::optional<InstituicaoFinanceiraDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // Returns this same contract, so a caller can chain record() straight after the read.
    InstituicaoFinanceiraContract& fromJson(const nlohmann::ordered_json& json) override;
};
