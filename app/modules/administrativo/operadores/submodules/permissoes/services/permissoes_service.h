/*
 * Joins the interface callers use to the generic settings service that does the work. Reads and
 * saves are forwarded to the base class, which calls back the two protected hooks to write to the
 * centralised base.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/i_permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/services/i_permissoes_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The operators' permission settings; never deleted.
class PermissoesService : public IPermissoesService,
                          public BaseConfigService<PermissoesDto, IPermissoesRepositoryLocal> {
public:
    // Without `sinc` the service still works on the local table, as the database tests use it.
    explicit PermissoesService(std::shared_ptr<IPermissoesRepositoryLocal> repository,
                               std::shared_ptr<IPermissoesSincService> sinc = nullptr);

    // Both readings stay callable: the interface's and the base's const one.
    using BaseConfigService::get;
    // The qualified name matters here and in saveOrUpdate: an unqualified call would pick this
    // same override and recurse without end.
    std::optional<PermissoesDto> get() override { return BaseConfigService::get(); }
    PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) override {
        return BaseConfigService::saveOrUpdate(permissoes);
    }

protected:
    std::optional<PermissoesDto> onPostBaseCentralizada(const PermissoesDto& permissoes) override;
    std::optional<PermissoesDto> onPutBaseCentralizada(const PermissoesDto& permissoes, DatabaseExecutor* txn) override;

private:
    std::shared_ptr<IPermissoesSincService> sinc_;
};
