/*
 * Holds the settings being edited as private values behind getters and setters, and converts them
 * to and from the record. The setters go through the inherited `set`, which raises `changed` only
 * when the value differs. The factory opens a store either blank or from a saved record, and
 * `toDto` turns the edits back into a record.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/modules/dorvak/submodules/config_dorvak/dtos/config_dorvak_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of the tax-data service settings on their screen. A store without a polling
// device gives a record naming the default one; the screen names this device before saving.
class ConfigDorvakStore : public ObservableStore {
    Q_OBJECT
public:
    ConfigDorvakStore(BaseStoreFields base, bool habilitado, std::optional<QString> token,
                      std::optional<QString> idDispositivoPolling)
        : base(std::move(base)), habilitado_(habilitado), token_(std::move(token)),
          idDispositivoPolling_(std::move(idDispositivoPolling)) {}

    // Public, unlike the settings below it, so a write to it does not pass through `set`.
    BaseStoreFields base;

    bool habilitado() const { return habilitado_; }
    const std::optional<QString>& token() const { return token_; }
    const std::optional<QString>& idDispositivoPolling() const { return idDispositivoPolling_; }

    void setHabilitado(bool habilitado) { set(habilitado_, habilitado); }
    void setToken(const std::optional<QString>& token) { set(token_, token); }
    void setIdDispositivoPolling(const std::optional<QString>& id) { set(idDispositivoPolling_, id); }

    ConfigDorvakDto toDto() const {
        ConfigDorvakDto dto;
        dto.base = base.toBaseDtoFields();
        dto.habilitado = habilitado_;
        dto.token = token_;
        // The record's own default stays in place when no device was named; assigning
        // unconditionally would need a value that a new store does not have.
        if (idDispositivoPolling_) dto.idDispositivoPolling = *idDispositivoPolling_;
        return dto;
    }

    // A QObject cannot be copied, so the clone is built through the constructor. It starts with no
    // connections: listeners of this store hear nothing from it.
    std::shared_ptr<ConfigDorvakStore> clone() const {
        return std::make_shared<ConfigDorvakStore>(base.clone(), habilitado_, token_, idDispositivoPolling_);
    }

private:
    bool habilitado_;
    std::optional<QString> token_;
    std::optional<QString> idDispositivoPolling_;
};

namespace ConfigDorvakStoreFactory {
inline std::shared_ptr<ConfigDorvakStore> newStore() {
    return std::make_shared<ConfigDorvakStore>(BaseStoreFields(), false, std::nullopt, std::nullopt);
}

inline std::shared_ptr<ConfigDorvakStore> fromDto(const ConfigDorvakDto& config) {
    BaseStoreFields base;
    base.fromBaseDtoFields(config.base);
    return std::make_shared<ConfigDorvakStore>(base, config.habilitado, config.token, config.idDispositivoPolling);
}
}  // namespace ConfigDorvakStoreFactory
