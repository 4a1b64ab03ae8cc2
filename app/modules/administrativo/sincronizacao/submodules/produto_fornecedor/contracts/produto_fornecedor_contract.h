#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/dtos/produto_fornecedor_dto.h"

// A supplier product link as the centralised base stores it. The supplier's document travels
// under "cpfCnpjForncedor", the server's own spelling, both ways.
class ProdutoFornecedorContract : public ISincContract<ProdutoFornecedorDto> {
public:
    ProdutoFornecedorContract() = default;
    ProdutoFornecedorContract(std::optional<ProdutoFornecedorDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ProdutoFornecedorContract& fromJson(const nlohmann::ordered_json& json) override;
};
