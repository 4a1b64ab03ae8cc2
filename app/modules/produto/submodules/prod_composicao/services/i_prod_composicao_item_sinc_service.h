#pragma once

#include <QList>
#include <optional>

#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The composition items' entity on the centralised base. The cloud sync fills it; every answer
// is the cloud's own version of the records, which the local write then stores.
class IProdComposicaoItemSincService {
public:
    virtual ~IProdComposicaoItemSincService() = default;
    virtual std::optional<ProdComposicaoItemDto> post(const ProdComposicaoItemDto& item) = 0;
    virtual std::optional<ProdComposicaoItemDto> put(const ProdComposicaoItemDto& item) = 0;
    virtual QList<ProdComposicaoItemDto> updatePatch(const JsonPatchDocument& document) = 0;
};
