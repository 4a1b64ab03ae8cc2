/*
 * Fits the shared range-editing controller to tabs by naming the store and service types and
 * supplying the conversion from a stored tab to its edit model.
 */
#pragma once

#include "app/modules/administrativo/config_mesas_comandas/controllers/numeros_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/i_comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/stores/comanda_config_store.h"

// The tabs list's controller: the configured tabs, edited by ranges.
class ComandaConfigController : public NumerosConfigController<ComandaConfigStore, IComandaConfigService> {
public:
    using NumerosConfigController::NumerosConfigController;

    // A tab-specific name for the base's `ativos()`.
    QList<std::shared_ptr<ComandaConfigStore>> comandasAtivas() const { return ativos(); }

protected:
    // The base works on stores, so this override builds one for a given record.
    std::shared_ptr<ComandaConfigStore> fromDto(const ComandaConfigDto& comanda) const override {
        return ComandaConfigStoreFactory::fromDto(comanda);
    }
};
