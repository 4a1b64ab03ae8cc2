#pragma once

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A device of the company. Its "idDispositivo" is the described device's own id, whatever
// device sends it; reading requires it.
class DispositivoClienteContract : public ISincContract<DispositivoClienteDto> {
public:
    DispositivoClienteContract(std::optional<DispositivoClienteDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    DispositivoClienteContract& fromJson(const nlohmann::ordered_json& json) override;
};
