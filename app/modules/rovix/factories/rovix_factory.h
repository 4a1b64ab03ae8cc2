#pragma once

#include <memory>

#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/modules/rovix/stores/rovix_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"

// New driver-app settings: fresh base fields, no key, both flags off, and this device as the
// one polling the app (the device that creates the row is the one that first runs it).
namespace RovixFactory {
inline RovixDto newDto() {
    RovixDto config;
    config.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    config.idDispositivoPolling = BaseCentralizadaState::idDispositivo();
    return config;
}

inline std::shared_ptr<RovixStore> fromDto(const RovixDto& record) {
    auto store = std::make_shared<RovixStore>();
    store->fromDto(record);
    return store;
}
}  // namespace RovixFactory
