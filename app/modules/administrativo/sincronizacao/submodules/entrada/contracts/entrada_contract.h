#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"

// One product line of a stock entry, its product by id only; read back the product is a shell
// holding that id.
class EntradaItemContract : public ISincContract<EntradaItemDto> {
public:
    EntradaItemContract() = default;
    EntradaItemContract(std::optional<EntradaItemDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    EntradaItemContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A stock entry as the centralised base stores it. It is written with its supplier's and its
// invoice's ids, but the centralised base answers them as whole nested objects, "fornecedor"
// and "notaFiscalCompra", which are all the reader takes.
class EntradaContract : public ISincContract<EntradaDto> {
public:
    EntradaContract() = default;
    EntradaContract(std::optional<EntradaDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    EntradaContract& fromJson(const nlohmann::ordered_json& json) override;
};
