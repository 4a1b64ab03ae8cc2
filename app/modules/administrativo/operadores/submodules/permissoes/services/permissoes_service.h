#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/i_permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"

// The operators' permission settings as the local database holds them.
class PermissoesService : public IPermissoesService {
public:
    explicit PermissoesService(std::shared_ptr<IPermissoesRepositoryLocal> repository);
    std::optional<PermissoesDto> get() override;

private:
    std::shared_ptr<IPermissoesRepositoryLocal> repository_;
};
