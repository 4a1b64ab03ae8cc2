/*
 * Converts between the device settings record and the store. fromDto and toDto copy the base
 * fields and both flags, so a record survives the round trip through the screen; a new setting has
 * to be added to both or it is lost on saving.
 */
#include "app/modules/administrativo/config_dispositivo/stores/config_dispositivo_store.h"

ConfigDispositivoDto ConfigDispositivoStore::toDto() const {
    ConfigDispositivoDto record;
    record.base = base.toBaseDtoFields();
    record.manterTelaSempreAtiva = manterTelaSempreAtiva;
    record.auditoriaHabilitada = auditoriaHabilitada;
    return record;
}

std::shared_ptr<ConfigDispositivoStore> ConfigDispositivoStoreFactory::novo() {
    auto store = std::make_shared<ConfigDispositivoStore>();
    // Passing no base fields marks a store that has no stored record behind it.
    store->base.fromBaseDtoFields(std::nullopt);
    return store;
}

std::shared_ptr<ConfigDispositivoStore> ConfigDispositivoStoreFactory::fromDto(const ConfigDispositivoDto& record) {
    auto store = std::make_shared<ConfigDispositivoStore>();
    store->base.fromBaseDtoFields(record.base);
    store->manterTelaSempreAtiva = record.manterTelaSempreAtiva;
    store->auditoriaHabilitada = record.auditoriaHabilitada;
    return store;
}
