/*
 * Fits the shared range-editing controller to tables by naming the store and service types and
 * supplying the conversion from a stored table to its edit model.
 */
#pragma once

#include "app/modules/administrativo/config_mesas_comandas/controllers/numeros_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/i_mesa_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/stores/mesa_config_store.h"

// The tables list's controller: the configured tables, edited by ranges.
class MesaConfigController : public NumerosConfigController<MesaConfigStore, IMesaConfigService> {
public:
    using NumerosConfigController::NumerosConfigController;

    // A table-specific name for the base's `ativos()`.
    QList<std::shared_ptr<MesaConfigStore>> mesasAtivas() const { return ativos(); }

protected:
    // Carries the blocked flag and version over along with the number.
    std::shared_ptr<MesaConfigStore> fromDto(const MesaConfigDto& mesa) const override {
        return MesaConfigStoreFactory::fromDto(mesa);
    }
};
