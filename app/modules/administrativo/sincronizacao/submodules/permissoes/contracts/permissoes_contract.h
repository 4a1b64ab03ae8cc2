#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The company's permission flags. The cancellation and discount checks and the maximum
// discount are required; a missing reprint or new add-on check reads as on, the others as off.
class PermissoesContract : public ISincContract<PermissoesDto> {
public:
    PermissoesContract(std::optional<PermissoesDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PermissoesContract& fromJson(const nlohmann::ordered_json& json) override;
};
