#pragma once

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// An operator as the centralised base stores it. "senha" travels as the operator table stores
// it (the encrypted form, empty when there is none) and is never decrypted on its way; a text
// that is not Base64 is refused. "nome", "login", "senha" and a listed "funcao" are required.
class OperadorContract : public ISincContract<OperadorDto> {
public:
    OperadorContract(std::optional<OperadorDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    OperadorContract& fromJson(const nlohmann::ordered_json& json) override;
};
