#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/estoque/submodules/balanco_estoque/dtos/balanco_estoque_dto.h"

// One counted product as the centralised base stores it: its product by id only, read back
// as a product shell holding that id.
class BalancoEstoqueItemContract : public ISincContract<BalancoEstoqueItemDto> {
public:
    BalancoEstoqueItemContract() = default;
    BalancoEstoqueItemContract(std::optional<BalancoEstoqueItemDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    BalancoEstoqueItemContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A stock count with its counted products and the groups it covers.
class BalancoEstoqueContract : public ISincContract<BalancoEstoqueDto> {
public:
    BalancoEstoqueContract() = default;
    BalancoEstoqueContract(std::optional<BalancoEstoqueDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    BalancoEstoqueContract& fromJson(const nlohmann::ordered_json& json) override;
};
