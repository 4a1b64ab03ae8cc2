#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"

// One returned product as the centralised base stores it. Its ICMS situation, CFOP and origin
// travel as their codes; a missing or null situation or CFOP reads as none, a code given must
// be one the tables know.
class DevolucaoFornecedorItemContract : public ISincContract<DevolucaoFornecedorItemDto> {
public:
    DevolucaoFornecedorItemContract() = default;
    DevolucaoFornecedorItemContract(std::optional<DevolucaoFornecedorItemDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    DevolucaoFornecedorItemContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A return to a supplier. Its two NF-e ids are always written null: the tie to its fiscal
// documents travels as a link entity of its own, after them. Read back, they are taken as the
// server gives them, and the supplier only from its nested "fornecedor" object.
class DevolucaoFornecedorContract : public ISincContract<DevolucaoFornecedorDto> {
public:
    DevolucaoFornecedorContract() = default;
    DevolucaoFornecedorContract(std::optional<DevolucaoFornecedorDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    DevolucaoFornecedorContract& fromJson(const nlohmann::ordered_json& json) override;
};
