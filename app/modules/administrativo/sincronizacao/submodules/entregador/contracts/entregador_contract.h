#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"

// A delivery driver as the centralised base stores it; "nome" is required.
class EntregadorContract : public ISincContract<EntregadorConfigDto> {
public:
    EntregadorContract(std::optional<EntregadorConfigDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    EntregadorContract& fromJson(const nlohmann::ordered_json& json) override;
};
