#pragma once

#include <memory>

#include "app/modules/produto/stores/produto_store.h"

// Every screen that opens a product for editing or inspection gets its model here.
namespace ProdutoStoreFactory {

// The model with the edit models of all the record's children; photos are not loaded.
std::unique_ptr<ProdutoStore> fromDto(const ProdutoDto& record);
// The model of a new, empty product.
std::unique_ptr<ProdutoStore> novo();

}  // namespace ProdutoStoreFactory
