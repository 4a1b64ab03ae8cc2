#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"

// A subgroup as it travels inside its group. Its add-on groups go out when the record holds
// them (null otherwise) and are never read back: they arrive as records of their own.
class SubgrupoContract : public ISincContract<ProdSubgrupoDto> {
public:
    SubgrupoContract() = default;
    SubgrupoContract(std::optional<ProdSubgrupoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    SubgrupoContract& fromJson(const nlohmann::ordered_json& json) override;
};
