/*
 * Builds centralised-base records and stores from the DTO's defaults or from a given record,
 * handing ownership of each store to the caller.
 */
#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"

BaseCentralizadaDto BaseCentralizadaFactory::newDto() {
    BaseCentralizadaDto record;
    // Starts the shared base fields from their defaults too, so nothing marks the record as
    // stored.
    record.base = BaseDtoFields();
    return record;
}

std::unique_ptr<BaseCentralizadaStore> BaseCentralizadaFactory::newStore() {
    return std::make_unique<BaseCentralizadaStore>();
}

std::unique_ptr<BaseCentralizadaStore> BaseCentralizadaFactory::fromDto(const BaseCentralizadaDto& record) {
    auto store = std::make_unique<BaseCentralizadaStore>();
    store->fromDto(record);
    return store;
}
