#pragma once

#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/shared/services/base_service.h"

// The financial institutions. The NF-e settings' save writes them inside its transaction; the
// cloud hooks keep their local-first defaults until the entity's sync service exists.
class InstituicaoFinanceiraService
    : public BaseService<InstituicaoFinanceiraDto, InstituicaoFinanceiraRepositoryLocal> {
public:
    using BaseService::BaseService;
};
