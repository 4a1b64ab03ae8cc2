#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A configured table as the centralised base stores it: "numero", "bloqueada" and "versao",
// all three required.
class MesaConfigContract : public ISincContract<MesaConfigDto> {
public:
    MesaConfigContract() = default;
    MesaConfigContract(MesaConfigDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    MesaConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
