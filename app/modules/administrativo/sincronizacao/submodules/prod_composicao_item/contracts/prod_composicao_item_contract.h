#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"

// A flavour or ingredient of a composite product as the centralised base stores it. The item's
// product travels as its id and is read back as a new product holding only that id.
class ProdComposicaoItemContract : public ISincContract<ProdComposicaoItemDto> {
public:
    ProdComposicaoItemContract() = default;
    ProdComposicaoItemContract(std::optional<ProdComposicaoItemDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ProdComposicaoItemContract& fromJson(const nlohmann::ordered_json& json) override;
};
