#pragma once

#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/stores/numero_config_store.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"

// The edit model of a configured table. Its version is the stored one (1 for a new table);
// the service raises it at every save.
class MesaConfigStore : public NumeroConfigStore {
    Q_OBJECT
public:
    MesaConfigStore(BaseStoreFields base, bool bloqueada, int numero, int versao)
        : NumeroConfigStore(std::move(base), numero), versao(versao), bloqueada_(bloqueada) {}

    using Dto = MesaConfigDto;

    int versao;

    bool bloqueada() const { return bloqueada_; }
    bool setBloqueada(bool bloqueada) { return set(bloqueada_, bloqueada); }

    MesaConfigDto toDto() const { return MesaConfigDto(base.toBaseDtoFields(), numero(), bloqueada_, versao); }
    // Takes what a save stored: its base fields and version.
    void aplicarSalvo(const MesaConfigDto& salvo) {
        base.fromBaseDtoFields(salvo.base);
        versao = salvo.versao;
    }
    // A table not stored yet: fresh base fields, not blocked, version 1.
    static std::shared_ptr<MesaConfigStore> novo(int numero) {
        return std::make_shared<MesaConfigStore>(BaseStoreFields(), false, numero, 1);
    }

private:
    bool bloqueada_;
};

namespace MesaConfigStoreFactory {
inline std::shared_ptr<MesaConfigStore> fromDto(const MesaConfigDto& mesa) {
    BaseStoreFields base;
    base.fromBaseDtoFields(mesa.base);
    return std::make_shared<MesaConfigStore>(base, mesa.bloqueada, mesa.numero, mesa.versao);
}
}  // namespace MesaConfigStoreFactory
