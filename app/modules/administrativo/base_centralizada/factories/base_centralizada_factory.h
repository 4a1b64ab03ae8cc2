#pragma once

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"

// The centralised-base records a device starts from.
namespace BaseCentralizadaFactory {

// A new, inactive record on the all-zero device id, not yet stored: saving it inserts the
// row under a fresh id.
BaseCentralizadaDto newDto();

}  // namespace BaseCentralizadaFactory
