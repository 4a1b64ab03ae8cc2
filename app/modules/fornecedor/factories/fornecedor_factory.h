#pragma once

#include <memory>

#include "app/modules/fornecedor/stores/fornecedor_store.h"

// The builders of supplier models and records.
namespace FornecedorFactory {
// A supplier not stored yet: a fresh id, empty texts, no phone, no state registration and an
// empty address.
std::shared_ptr<FornecedorStore> newStore();
// The record's supplier, its address and city included; a record without an id gets a fresh one.
std::shared_ptr<FornecedorStore> fromDto(const FornecedorDto& fornecedor);
// newStore()'s record: saving it inserts.
FornecedorDto newDto();
}  // namespace FornecedorFactory
