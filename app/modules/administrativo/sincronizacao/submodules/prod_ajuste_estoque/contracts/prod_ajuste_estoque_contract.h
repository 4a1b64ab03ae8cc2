#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// A stock adjustment as the centralised base stores it. The record's own device is the one
// the object names: its writer's, never written apart.
class ProdAjusteEstoqueContract : public ISincContract<ProdAjusteEstoqueDto> {
public:
    ProdAjusteEstoqueContract() = default;
    ProdAjusteEstoqueContract(std::optional<ProdAjusteEstoqueDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // "idProduto" and "idDispositivo" are required texts; "qtdAjuste" a number in any form
    // (the server may lose the floating one), or a numeric text.
    ProdAjusteEstoqueContract& fromJson(const nlohmann::ordered_json& json) override;
};
