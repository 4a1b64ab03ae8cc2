#pragma once

#include <memory>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

// The centralised-base records and stores a device starts from.
namespace BaseCentralizadaFactory {

// A new, inactive record on the all-zero device id, not yet stored: saving it inserts the
// row under a fresh id.
BaseCentralizadaDto newDto();
// A store of a new record's values, disabled.
std::unique_ptr<BaseCentralizadaStore> newStore();
// A store holding the record's values, its status derived from them.
std::unique_ptr<BaseCentralizadaStore> fromDto(const BaseCentralizadaDto& record);

}  // namespace BaseCentralizadaFactory
