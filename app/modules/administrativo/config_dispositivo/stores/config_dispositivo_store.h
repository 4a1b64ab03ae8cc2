/*
 * Holds the editable copy of the device settings, with the factory building it from a record or
 * from defaults and toDto turning it back into a record for saving.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/config_dispositivo/dtos/config_dispositivo_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The device settings as their screen shows them.
class ConfigDispositivoStore : public ObservableStore {
    Q_OBJECT
public:
    BaseStoreFields base;
    bool manterTelaSempreAtiva = false;
    bool auditoriaHabilitada = false;

    // Assigns through the observable base's set; writing the public field directly bypasses that.
    void setAuditoriaHabilitada(bool value) { set(auditoriaHabilitada, value); }
    ConfigDispositivoDto toDto() const;
};

struct ConfigDispositivoStoreFactory {
    // A new id, both flags off.
    static std::shared_ptr<ConfigDispositivoStore> novo();
    static std::shared_ptr<ConfigDispositivoStore> fromDto(const ConfigDispositivoDto& record);
};
