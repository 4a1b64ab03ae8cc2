#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/stores/prod_multissabor_store.h"

namespace ProdMultissaborStoreFactory {
// Null for no record.
std::shared_ptr<ProdMultissaborStore> fromDto(const std::optional<ProdMultissaborDto>& multissabor);
}  // namespace ProdMultissaborStoreFactory
