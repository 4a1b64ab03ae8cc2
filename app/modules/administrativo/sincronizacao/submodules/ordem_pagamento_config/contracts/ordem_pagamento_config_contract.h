#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_dto.h"

// The payment-order settings as the centralised base stores them: the company's number at the
// service, required.
class OrdemPagamentoConfigContract : public ISincContract<OrdemPagamentoConfigDto> {
public:
    OrdemPagamentoConfigContract() = default;
    OrdemPagamentoConfigContract(OrdemPagamentoConfigDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    OrdemPagamentoConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
