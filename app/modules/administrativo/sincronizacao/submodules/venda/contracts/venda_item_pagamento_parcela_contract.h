#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/dtos/venda_item_pagamento_parcela_dto.h"

// A bill-split share inside its line's, composed line's or service fee's contract; the three owner
// ids travel as they are. "pago", "valor" and "quantidade" are required.
class VendaItemPagamentoParcelaContract : public ISincContract<VendaItemPagamentoParcelaDto> {
public:
    VendaItemPagamentoParcelaContract() = default;
    VendaItemPagamentoParcelaContract(VendaItemPagamentoParcelaDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemPagamentoParcelaContract& fromJson(const nlohmann::ordered_json& json) override;
};
