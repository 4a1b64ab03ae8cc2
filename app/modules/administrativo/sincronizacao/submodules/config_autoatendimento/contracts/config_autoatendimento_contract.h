#pragma once

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The kiosk settings as the centralised base stores them: "habilitado" and
// "opcoesEntregaHabilitadas", both required. The POS link and the screen-pinning flag belong to
// the device and never travel: a record read holds no POS and no pinning.
class ConfigAutoatendimentoContract : public ISincContract<ConfigAutoatendimentoDto> {
public:
    ConfigAutoatendimentoContract() = default;
    ConfigAutoatendimentoContract(ConfigAutoatendimentoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigAutoatendimentoContract& fromJson(const nlohmann::ordered_json& json) override;
};
