#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/dtos/produto_dto.h"

// A product as the centralised base stores it, with its barcodes, stock adjustments, add-on
// groups and platform prices. Its unit, group, subgroup and print point travel as ids only
// and are read back as records holding just those ids; the stock on hand never travels.
class ProdutoContract : public ISincContract<ProdutoDto> {
public:
    ProdutoContract() = default;
    ProdutoContract(std::optional<ProdutoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // "descricao", "producaoPropria" and "produtoFinanceiro" are required; a tax situation,
    // origin, composition kind or platform the system lacks fails the reading.
    ProdutoContract& fromJson(const nlohmann::ordered_json& json) override;
};
