#pragma once

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The product groups' exchange with the centralised base (endpoint "grupos"): a group
// travels with all its subgroups. Each call answers the group as the central server stored
// it; failures reach the caller as the client's exceptions.
class IGrupoSincService {
public:
    virtual ~IGrupoSincService() = default;

    virtual ProdGrupoDto post(const ProdGrupoDto& grupo) = 0;
    virtual ProdGrupoDto put(const ProdGrupoDto& grupo) = 0;
    virtual ProdGrupoDto updatePatch(const JsonPatchDocument& documento) = 0;
};
