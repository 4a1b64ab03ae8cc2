#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/fornecedor/dtos/fornecedor_dto.h"

// A supplier as the centralised base stores it: its address flattened and its city by id only.
// Read back, a supplier always has an address, even one whose parts are all null.
class FornecedorContract : public ISincContract<FornecedorDto> {
public:
    FornecedorContract() = default;
    FornecedorContract(std::optional<FornecedorDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    FornecedorContract& fromJson(const nlohmann::ordered_json& json) override;
};
