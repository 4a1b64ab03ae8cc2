#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"

// A unit of measure as the centralised base stores it; a unit without "pesadaNoCaixa" is not
// weighed at the counter.
class UnidadeContract : public ISincContract<ProdUnidadeDto> {
public:
    UnidadeContract() = default;
    UnidadeContract(std::optional<ProdUnidadeDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    UnidadeContract& fromJson(const nlohmann::ordered_json& json) override;
};
