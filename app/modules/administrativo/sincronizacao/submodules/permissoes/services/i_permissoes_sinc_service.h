#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

// The permission settings' exchange with the centralised base. Each call answers the record as
// the central server stored it; failures reach the caller as the client's exceptions.
class IPermissoesSincService {
public:
    virtual ~IPermissoesSincService() = default;

    virtual PermissoesDto post(const PermissoesDto& permissoes) = 0;
    virtual PermissoesDto put(const PermissoesDto& permissoes) = 0;
};
