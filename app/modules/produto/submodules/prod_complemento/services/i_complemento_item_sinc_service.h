#pragma once

#include <QList>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The add-on items' entity on the centralised base. The cloud sync fills it; every answer is
// the cloud's own version of the records, which the local write then stores.
class IComplementoItemSincService {
public:
    virtual ~IComplementoItemSincService() = default;
    virtual std::optional<ProdComplementoItemDto> post(const ProdComplementoItemDto& item) = 0;
    virtual QList<ProdComplementoItemDto> updatePatch(const JsonPatchDocument& document) = 0;
};
