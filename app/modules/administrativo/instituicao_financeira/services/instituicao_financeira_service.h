#pragma once

#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/services/i_instituicao_financeira_sinc_service.h"

// The financial institutions. The NF-e settings' save writes them inside its transaction, each
// sent to the centralised base first while it is active.
class InstituicaoFinanceiraService
    : public WriteThroughService<InstituicaoFinanceiraDto, InstituicaoFinanceiraRepositoryLocal, BaseService,
                                 IInstituicaoFinanceiraSincService> {
public:
    using WriteThroughService::WriteThroughService;
};
