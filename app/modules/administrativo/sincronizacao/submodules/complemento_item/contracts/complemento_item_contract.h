#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"

// An add-on item as the centralised base stores it, alone or inside its add-on group; its
// price is required.
class ComplementoItemContract : public ISincContract<ProdComplementoItemDto> {
public:
    ComplementoItemContract() = default;
    ComplementoItemContract(std::optional<ProdComplementoItemDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ComplementoItemContract& fromJson(const nlohmann::ordered_json& json) override;
};
