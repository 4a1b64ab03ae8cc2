#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

// An issued NF-e or NFC-e with its XMLs as the centralised base stores it. The model travels as
// its code ("55", "65"; "65" when missing); the environment, key, series, number, cNF, total and
// the three flags are required; an unknown state reads as none.
class NotaFiscalContract : public ISincContract<NotaFiscalDto> {
public:
    NotaFiscalContract() = default;
    NotaFiscalContract(NotaFiscalDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // The device id read becomes the document's own too.
    NotaFiscalContract& fromJson(const nlohmann::ordered_json& json) override;
};
