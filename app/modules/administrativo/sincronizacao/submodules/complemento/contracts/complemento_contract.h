#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// An add-on group with its items as the centralised base stores it, alone or inside a product
// or a subgroup. Both limits are required; a group of no known kind reads as "outro".
class ComplementoContract : public ISincContract<ProdComplementoDto> {
public:
    ComplementoContract() = default;
    ComplementoContract(std::optional<ProdComplementoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ComplementoContract& fromJson(const nlohmann::ordered_json& json) override;
};
