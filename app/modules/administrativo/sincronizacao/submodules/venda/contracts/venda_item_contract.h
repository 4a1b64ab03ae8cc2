#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"

// A sale line inside its sale's contract ("vendaItens"), with its add-ons, shares and transfer
// data. The operator travels as its id only and comes back with an empty name; the cancellation-
// print mark does not travel. "casasDecimaisUnidade", "qtd" and "descontoPercentual" are required.
class VendaItemContract : public ISincContract<VendaItemDto> {
public:
    VendaItemContract() = default;
    VendaItemContract(VendaItemDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemContract& fromJson(const nlohmann::ordered_json& json) override;
};
