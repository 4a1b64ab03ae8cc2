#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The product groups' exchange with the centralised base (endpoint "grupos"): a group
// travels with all its subgroups. Each call answers the group as the central server stored
// it; failures reach the caller as the client's exceptions.
class IGrupoSincService : public IRecordSincService<ProdGrupoDto> {
public:
    // The first group the partial update changed, or an empty record when it changed none.
    virtual ProdGrupoDto updatePatch(const JsonPatchDocument& documento) = 0;
};
