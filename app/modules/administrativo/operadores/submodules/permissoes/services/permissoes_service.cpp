/*
 * Links the settings' save to the centralised base: a new record goes out through post and an
 * existing one through put, both on the service given at construction.
 */
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

PermissoesService::PermissoesService(std::shared_ptr<IPermissoesRepositoryLocal> repository,
                                     std::shared_ptr<IPermissoesSincService> sinc)
    : BaseConfigService(std::move(repository)), sinc_(std::move(sinc)) {}

std::optional<PermissoesDto> PermissoesService::onPostBaseCentralizada(const PermissoesDto& permissoes) {
    return sincServiceExigido(sinc_).post(permissoes);
}

// The executor is left unnamed because the put is made without it.
std::optional<PermissoesDto> PermissoesService::onPutBaseCentralizada(const PermissoesDto& permissoes,
                                                                      DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(permissoes);
}
