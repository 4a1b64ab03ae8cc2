#pragma once

#include "app/modules/configuracoes/dtos/configuracoes_resumo_dto.h"

class IConfiguracoesRepositoryLocal {
public:
    virtual ~IConfiguracoesRepositoryLocal() = default;
    virtual ConfiguracoesResumoDto getResumo() = 0;
};

// Reads the enabled flags of the single-row settings tables that the features own; writes
// nothing.
class ConfiguracoesRepositoryLocal : public IConfiguracoesRepositoryLocal {
public:
    // One row even when some tables are empty (their flags then read NULL, so false).
    ConfiguracoesResumoDto getResumo() override;
};
