#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"

// A product group as the centralised base stores it, with all its subgroups.
class GrupoContract : public ISincContract<ProdGrupoDto> {
public:
    GrupoContract() = default;
    GrupoContract(std::optional<ProdGrupoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    GrupoContract& fromJson(const nlohmann::ordered_json& json) override;
};
