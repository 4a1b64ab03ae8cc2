#pragma once

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The products' default tax rules as the centralised base stores them. Both tax situations
// must be ones the system knows, and the device id is required.
class ConfiguracaoFiscalContract : public ISincContract<ConfiguracaoFiscalDto> {
public:
    ConfiguracaoFiscalContract() = default;
    ConfiguracaoFiscalContract(std::optional<ConfiguracaoFiscalDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfiguracaoFiscalContract& fromJson(const nlohmann::ordered_json& json) override;
};
