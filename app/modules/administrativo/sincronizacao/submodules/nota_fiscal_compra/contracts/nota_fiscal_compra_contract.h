#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

// A purchase invoice as the centralised base stores it: its zipped XML as Base64 text and its
// manifestation flag as a boolean; unlike most records it carries its last change time.
class NotaFiscalCompraContract : public ISincContract<NotaFiscalCompraDto> {
public:
    NotaFiscalCompraContract() = default;
    NotaFiscalCompraContract(std::optional<NotaFiscalCompraDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    NotaFiscalCompraContract& fromJson(const nlohmann::ordered_json& json) override;
};
