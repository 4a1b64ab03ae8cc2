/*
 * Binds the cash movement contract to deposits, adding no keys of its own.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/submodules/movimento_caixa/contracts/movimento_caixa_contract.h"
#include "app/modules/pdv/submodules/suprimento/dtos/suprimento_dto.h"

// A cash deposit as the centralised base stores it.
class SuprimentoContract : public MovimentoCaixaContract<SuprimentoDto> {
public:
    // Both arguments have defaults, so a contract can be made empty and filled by reading.
    SuprimentoContract(std::optional<SuprimentoDto> record = std::nullopt, QString idDispositivo = {})
        : MovimentoCaixaContract("SuprimentoContract", std::move(record), std::move(idDispositivo)) {}
};
