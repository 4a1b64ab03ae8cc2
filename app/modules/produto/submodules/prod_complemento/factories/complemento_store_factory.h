#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_store.h"

// Edit models of add-on groups and items built from their records.
namespace ComplementoItemStoreFactory {
std::shared_ptr<ProdComplementoItemStore> fromDto(const ProdComplementoItemDto& item);
}

namespace ComplementoStoreFactory {
// Not selected; the items become edit models in their order.
std::shared_ptr<ProdComplementoStore> fromDto(const ProdComplementoDto& grupo);
}
