#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/cliente/dtos/cliente_dto.h"

// One address of a customer; it travels only inside its customer, carrying the customer
// contract's device id as its last key. "idCliente", "principal" and "nome" are required.
class ClienteEnderecoContract : public ISincContract<ClienteEnderecoDto> {
public:
    ClienteEnderecoContract(std::optional<ClienteEnderecoDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}
    static ClienteEnderecoContract novo() { return {}; }

    nlohmann::ordered_json toJson() const override;
    ClienteEnderecoContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A customer with its addresses (always a list, empty when there are none).
class ClienteContract : public ISincContract<ClienteDto> {
public:
    ClienteContract(std::optional<ClienteDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ClienteContract& fromJson(const nlohmann::ordered_json& json) override;
};
