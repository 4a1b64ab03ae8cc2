#pragma once

#include <QList>

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The products' exchange with the centralised base (endpoint "produtos"). Each call answers
// the record as the central server stored it; failures reach the caller as the client's
// exceptions.
class IProdutoSincService : public IRecordSincService<ProdutoDto> {
public:
    // One record per product the partial update changed.
    virtual QList<ProdutoDto> updatePatch(const JsonPatchDocument& documento) = 0;
};
