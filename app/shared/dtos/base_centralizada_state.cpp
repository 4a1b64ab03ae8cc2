/*
 * Keeps the process-wide pointer to the registered store in an atomic and answers queries through
 * it, with fixed defaults while it is null. The pointer is not owned: a store must unregister
 * before it is destroyed.
 */
#include "app/shared/dtos/base_centralizada_state.h"

#include <atomic>

#include "app/shared/dtos/i_base_centralizada.h"

namespace {
std::atomic<const IBaseCentralizada*> baseCentralizadaRegisteredStore{nullptr};
}

const IBaseCentralizada* BaseCentralizadaState::setStore(const IBaseCentralizada* store) {
    return baseCentralizadaRegisteredStore.exchange(store);
}

bool BaseCentralizadaState::ativada() {
    // Loaded once, so the null check and the call use the same pointer.
    const IBaseCentralizada* current = baseCentralizadaRegisteredStore;
    return current && current->ativada();
}

QString BaseCentralizadaState::idDispositivo() {
    const IBaseCentralizada* current = baseCentralizadaRegisteredStore;
    return current ? current->idDispositivo() : IBaseCentralizada::kIdDispositivoZero;
}

qint64 BaseCentralizadaState::codigoDispositivo() {
    const IBaseCentralizada* current = baseCentralizadaRegisteredStore;
    return current ? current->codigoDispositivo() : 1;
}
