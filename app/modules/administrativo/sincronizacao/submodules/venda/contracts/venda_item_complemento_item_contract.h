/*
 * Declares the JSON form of an add-on record together with the device id that is written with it.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_complemento_item_dto.h"

// An add-on inside its line's contract. No key is required.
class VendaItemComplementoItemContract : public ISincContract<VendaItemComplementoItemDto> {
public:
    // Leaves the record to fromJson; the constructor below is the one to use before toJson.
    VendaItemComplementoItemContract() = default;
    VendaItemComplementoItemContract(VendaItemComplementoItemDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemComplementoItemContract& fromJson(const nlohmann::ordered_json& json) override;
};
