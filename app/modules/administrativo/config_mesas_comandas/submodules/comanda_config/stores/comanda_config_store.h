#pragma once

#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/stores/numero_config_store.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"

// The edit model of a configured tab.
class ComandaConfigStore : public NumeroConfigStore {
    Q_OBJECT
public:
    using NumeroConfigStore::NumeroConfigStore;
    using Dto = ComandaConfigDto;

    ComandaConfigDto toDto() const { return ComandaConfigDto(base.toBaseDtoFields(), numero()); }
    // Takes what a save stored: its base fields.
    void aplicarSalvo(const ComandaConfigDto& salvo) { base.fromBaseDtoFields(salvo.base); }
    // A tab not stored yet: fresh base fields.
    static std::shared_ptr<ComandaConfigStore> novo(int numero) {
        return std::make_shared<ComandaConfigStore>(BaseStoreFields(), numero);
    }
};

namespace ComandaConfigStoreFactory {
inline std::shared_ptr<ComandaConfigStore> fromDto(const ComandaConfigDto& comanda) {
    BaseStoreFields base;
    base.fromBaseDtoFields(comanda.base);
    return std::make_shared<ComandaConfigStore>(base, comanda.numero);
}
}  // namespace ComandaConfigStoreFactory
