/*
 * Binds the shared cash-movement repository to the deposit DTO.
 */
#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/dtos/suprimento_dto.h"

// The deposits (`suprimento`), the opening amount of a session included.
class SuprimentoRepositoryLocal : public MovimentoCaixaRepositoryLocal<SuprimentoDto> {
public:
    // The name and wording must stay equal to those that create and createTrigger pass to the
    // schema.
    SuprimentoRepositoryLocal()
        : MovimentoCaixaRepositoryLocal(QStringLiteral("suprimento"), QStringLiteral("um suprimento"),
                                        TipoOperacaoFechamentoCaixaEnum::suprimento) {}
};
