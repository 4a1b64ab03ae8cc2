#pragma once

#include <memory>

#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

// The edit models of a count's records.
namespace BalancoEstoqueStoreFactory {
// A new pending count: an id already, no creation time, no line, no group, no operator.
std::unique_ptr<BalancoEstoqueStore> novo();
std::unique_ptr<BalancoEstoqueStore> fromDto(const BalancoEstoqueDto& balanco);
}  // namespace BalancoEstoqueStoreFactory

namespace BalancoEstoqueItemStoreFactory {
// Marked deleted when the record carries a deletion time.
std::shared_ptr<BalancoEstoqueItemStore> fromDto(const BalancoEstoqueItemDto& item);
}  // namespace BalancoEstoqueItemStoreFactory

namespace GrupoBalancoEstoqueStoreFactory {
// Ticked.
std::shared_ptr<GrupoBalancoEstoqueStore> fromDto(const GrupoBalancoEstoqueDto& grupo);
}  // namespace GrupoBalancoEstoqueStoreFactory
