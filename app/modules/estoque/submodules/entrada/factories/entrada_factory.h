#pragma once

#include <memory>

#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"

// The builders of entry models from records; a model gives its record back with toDto.
namespace EntradaFactory {

// An entry of that kind not stored yet: a new id, dated now, no supplier, invoice, lines or
// operator.
std::shared_ptr<EntradaStore> newStore(EnumTipoEntrada tipoEntrada);
// The record's entry, its supplier and each line's product as models, its invoice, invoice
// lines, links and linking flags carried over.
std::shared_ptr<EntradaStore> fromDto(const EntradaDto& entrada);
std::shared_ptr<EntradaItemStore> fromDto(const EntradaItemDto& item);
// The same, taking the record's parts instead of copying them: an invoice's entry of a
// thousand lines, each with its product and invoice line, is opened from a record made for it.
std::shared_ptr<EntradaStore> fromDto(EntradaDto&& entrada);
std::shared_ptr<EntradaItemStore> fromDto(EntradaItemDto&& item);

}  // namespace EntradaFactory
