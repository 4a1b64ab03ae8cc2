#pragma once

#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/stores/config_mesas_comandas_store.h"

// Copies between the tables-and-tabs settings record and its edit model, the limit included.
namespace ConfigMesasComandasStoreFactory {
// The settings before any are stored: fresh base fields, service off, tables, no location
// request, the limit off at 0.
std::shared_ptr<ConfigMesasComandasStore> novo();
// A record without an id gives the store a new one.
std::shared_ptr<ConfigMesasComandasStore> fromDto(const ConfigMesasComandasDto& config);
ConfigMesasComandasDto toDto(const ConfigMesasComandasStore& config);
}  // namespace ConfigMesasComandasStoreFactory
