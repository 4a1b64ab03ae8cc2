#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/nota_fiscal_inutilizacao/dtos/nota_fiscal_inutilizacao_dto.h"

// A voided range of fiscal numbers as the centralised base stores it. Unlike the fiscal
// document, the model travels as its integer (55, 65); an unknown one fails the read with its
// own message. The range, series and justification are required.
class NotaFiscalInutilizacaoContract : public ISincContract<NotaFiscalInutilizacaoDto> {
public:
    NotaFiscalInutilizacaoContract() = default;
    NotaFiscalInutilizacaoContract(NotaFiscalInutilizacaoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    NotaFiscalInutilizacaoContract& fromJson(const nlohmann::ordered_json& json) override;
};
