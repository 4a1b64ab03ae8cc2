#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"

// A named delivery fee as the centralised base stores it; its name and amount are required.
class TaxaDeliveryContract : public ISincContract<TaxaDeliveryDto> {
public:
    TaxaDeliveryContract() = default;
    TaxaDeliveryContract(std::optional<TaxaDeliveryDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    TaxaDeliveryContract& fromJson(const nlohmann::ordered_json& json) override;
};
