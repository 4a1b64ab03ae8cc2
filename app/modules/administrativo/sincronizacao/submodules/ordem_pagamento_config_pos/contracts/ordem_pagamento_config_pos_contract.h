#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"

// A POS linked for payment orders as the centralised base stores it. The server takes the
// terminal's number as "idPos" but answers it as "idPOS": the contract writes the one and
// reads the other.
class OrdemPagamentoConfigPosContract : public ISincContract<OrdemPagamentoConfigPosDto> {
public:
    OrdemPagamentoConfigPosContract() = default;
    OrdemPagamentoConfigPosContract(OrdemPagamentoConfigPosDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    OrdemPagamentoConfigPosContract& fromJson(const nlohmann::ordered_json& json) override;
};
