#pragma once

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The tables-and-tabs setting as the centralised base stores it. "habilitado",
// "tipoAtendimento" (a known mode) and "pedirLocalizacaoComanda" are required; a missing
// consumption limit reads as switched off at 0.
class ConfigMesasComandasContract : public ISincContract<ConfigMesasComandasDto> {
public:
    ConfigMesasComandasContract() = default;
    ConfigMesasComandasContract(ConfigMesasComandasDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigMesasComandasContract& fromJson(const nlohmann::ordered_json& json) override;
};
