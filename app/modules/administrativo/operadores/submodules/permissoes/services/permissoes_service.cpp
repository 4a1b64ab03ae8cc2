#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"

PermissoesService::PermissoesService(std::shared_ptr<IPermissoesRepositoryLocal> repository)
    : repository_(std::move(repository)) {}

std::optional<PermissoesDto> PermissoesService::get() { return repository_->get(); }
