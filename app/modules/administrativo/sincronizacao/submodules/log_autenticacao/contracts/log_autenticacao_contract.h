#pragma once

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/dtos/log_autenticacao_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// One authorisation request. It carries the device that made it: the record's own, else the
// contract's; one read without it takes this device's. "idOperadorLogado", a listed
// "tipoAutenticacao" and "autorizada" are required.
class LogAutenticacaoContract : public ISincContract<LogAutenticacaoDto> {
public:
    LogAutenticacaoContract(std::optional<LogAutenticacaoDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    LogAutenticacaoContract& fromJson(const nlohmann::ordered_json& json) override;
};
