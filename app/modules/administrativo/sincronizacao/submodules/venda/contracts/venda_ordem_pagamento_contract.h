#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"

// A payment order of a sale, inside the sale's object. A status this version does not know
// reads as pendente, so the order is checked again rather than taken as finished.
class VendaOrdemPagamentoContract : public ISincContract<VendaOrdemPagamentoDto> {
public:
    VendaOrdemPagamentoContract() = default;
    VendaOrdemPagamentoContract(VendaOrdemPagamentoDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}


    nlohmann::ordered_json toJson() const override;
    VendaOrdemPagamentoContract& fromJson(const nlohmann::ordered_json& json) override;
};
