#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_cupom_dto.h"
#include "app/modules/administrativo/catalogo_online/stores/catalogo_cupom_store.h"

// Builds a coupon's edit store, new or from a stored record, and the record back from it.
namespace CatalogoCupomFactory {

// A new coupon under a fresh time-based id, never stored.
std::shared_ptr<CatalogoCupomStore> novoStore();
// A stored coupon: no code reads as empty, no kind as free delivery, absent limits and use
// count as 0; every other value as stored, absences kept.
std::shared_ptr<CatalogoCupomStore> fromDto(const CatalogoCupomDto& dto);
// The record of the store; a kind of discount never chosen reads as an amount.
CatalogoCupomDto toDto(const CatalogoCupomStore& store);

}  // namespace CatalogoCupomFactory
