#include "app/shared/dtos/base_centralizada_state.h"

#include <atomic>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

namespace {
std::atomic<BaseCentralizadaStore*> baseCentralizadaRegisteredStore{nullptr};
}

void BaseCentralizadaState::setStore(BaseCentralizadaStore* store) {
    baseCentralizadaRegisteredStore = store;
}

BaseCentralizadaStore* BaseCentralizadaState::store() { return baseCentralizadaRegisteredStore; }

bool BaseCentralizadaState::ativada() {
    BaseCentralizadaStore* current = store();
    return current && current->ativada();
}

QString BaseCentralizadaState::idDispositivo() {
    BaseCentralizadaStore* current = store();
    return current ? current->idDispositivo() : BaseCentralizadaStore::kIdDispositivoZero;
}
