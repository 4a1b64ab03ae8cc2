/*
 * Moves receipt settings between the record and the store that screens edit. The flags and plain
 * values live in valores_ while the id and times live in base, and toDto joins them again.
 */
#include "app/modules/administrativo/config_comprovantes/stores/config_comprovantes_store.h"

void ConfigComprovantesStore::setFlag(Flag f, bool value) {
    action([&] {
        set(valores_.*f, value);
        if (f == &ConfigComprovantesDto::habilitadoNumeroAtendimento && !valores_.proximoNumeroAtendimento)
            valores_.proximoNumeroAtendimento = 1;
    });
}

ConfigComprovantesDto ConfigComprovantesStore::toDto() const {
    ConfigComprovantesDto record = valores_;
    record.base = base.toBaseDtoFields();
    return record;
}

std::shared_ptr<ConfigComprovantesStore> ConfigComprovantesFactory::newStore() {
    auto store = std::make_shared<ConfigComprovantesStore>();
    store->base.fromBaseDtoFields(std::nullopt);
    return store;
}

std::shared_ptr<ConfigComprovantesStore> ConfigComprovantesFactory::fromDto(const ConfigComprovantesDto& record) {
    auto store = std::make_shared<ConfigComprovantesStore>();
    store->base.fromBaseDtoFields(record.base);
    store->valores_ = record;
    // The id and times are kept only in the store's base; toDto fills this field from there, so no
    // second copy can go stale.
    store->valores_.base.reset();
    return store;
}
