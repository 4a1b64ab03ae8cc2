/*
 * Declares the JSON form of a configured tab, holding the record and device id in its base class.
 */
#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A configured tab as the centralised base stores it: its required "numero".
class ComandaConfigContract : public ISincContract<ComandaConfigDto> {
public:
    // Starts without a record, for fromJson to fill; toJson needs one and must not come first.
    ComandaConfigContract() = default;
    ComandaConfigContract(ComandaConfigDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ComandaConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
