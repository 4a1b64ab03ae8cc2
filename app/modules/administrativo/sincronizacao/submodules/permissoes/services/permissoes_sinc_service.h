#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/contracts/permissoes_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/services/i_permissoes_sinc_service.h"

class PermissoesSincService
    : public RecordSincService<PermissoesDto, PermissoesContract, PermissoesRepositoryLocal, IPermissoesSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("PermissoesOperadores"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("permissões de operadores"); }
};
