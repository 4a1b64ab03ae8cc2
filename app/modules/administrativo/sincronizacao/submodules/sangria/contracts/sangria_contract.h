#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/movimento_caixa/contracts/movimento_caixa_contract.h"
#include "app/modules/pdv/submodules/sangria/dtos/sangria_dto.h"

// A cash withdrawal as the centralised base stores it: the deposit's object.
class SangriaContract : public MovimentoCaixaContract<SangriaDto> {
public:
    SangriaContract(std::optional<SangriaDto> record = std::nullopt, QString idDispositivo = {})
        : MovimentoCaixaContract("SangriaContract", std::move(record), std::move(idDispositivo)) {}
};
