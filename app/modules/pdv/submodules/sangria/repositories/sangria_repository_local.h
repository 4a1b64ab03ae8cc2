#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/sangria/dtos/sangria_dto.h"

// The withdrawals (`sangria`), each a negative cash line of its session.
class SangriaRepositoryLocal : public MovimentoCaixaRepositoryLocal<SangriaDto> {
public:
    SangriaRepositoryLocal()
        : MovimentoCaixaRepositoryLocal(QStringLiteral("sangria"), QStringLiteral("uma sangria"),
                                        TipoOperacaoFechamentoCaixaEnum::sangria) {}
};
