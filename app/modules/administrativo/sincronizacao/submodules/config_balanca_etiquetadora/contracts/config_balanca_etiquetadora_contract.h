#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/dtos/config_balanca_etiquetadora_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The label-scale settings. The switch, the decimal places and a listed mode and model are
// required.
class ConfigBalancaEtiquetadoraContract : public ISincContract<ConfigBalancaEtiquetadoraDto> {
public:
    ConfigBalancaEtiquetadoraContract(std::optional<ConfigBalancaEtiquetadoraDto> record = std::nullopt,
                                      QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigBalancaEtiquetadoraContract& fromJson(const nlohmann::ordered_json& json) override;
};
