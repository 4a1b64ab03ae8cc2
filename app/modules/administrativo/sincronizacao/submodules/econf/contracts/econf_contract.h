#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_dto.h"

// A financial-reconciliation event with its payments as the centralised base stores it. Its
// total travels computed from the payments and is never read back; a missing state reads as not
// sent, a payment without amount as 0 and one without time as now.
class EconfContract : public ISincContract<EconfDto> {
public:
    EconfContract() = default;
    EconfContract(EconfDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    EconfContract& fromJson(const nlohmann::ordered_json& json) override;
};
