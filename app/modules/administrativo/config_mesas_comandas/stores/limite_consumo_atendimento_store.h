/*
 * Keeps the limit's switch and its amount as two independent values, with conversions to and from
 * the DTO for loading and saving.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/dtos/limite_consumo_atendimento_dto.h"
#include "app/shared/stores/observable_store.h"

// The edit model of the consumption limit per table or tab service.
class LimiteConsumoAtendimentoStore : public ObservableStore {
    Q_OBJECT
public:
    // The defaults are what `novo()` relies on for a limit that is off.
    explicit LimiteConsumoAtendimentoStore(bool habilitado = false, double valorLimiteConsumo = 0)
        : habilitado_(habilitado), valorLimiteConsumo_(valorLimiteConsumo) {}

    bool habilitado() const { return habilitado_; }
    double valorLimiteConsumo() const { return valorLimiteConsumo_; }

    // Leaves the amount alone: a limit of 50 switched off and on again is still 50.
    bool setLimiteConsumoHabilitado(bool habilitado) { return set(habilitado_, habilitado); }
    double setValorLimiteConsumo(double valor) { return set(valorLimiteConsumo_, valor); }

    // Filled by position, so the order here must follow the DTO's: switch first, amount second.
    LimiteConsumoAtendimentoDto toDto() const { return {habilitado_, valorLimiteConsumo_}; }

private:
    bool habilitado_;
    double valorLimiteConsumo_;
};

namespace LimiteConsumoAtendimentoStoreFactory {
// The limit off, at 0.
inline std::shared_ptr<LimiteConsumoAtendimentoStore> novo() { return std::make_shared<LimiteConsumoAtendimentoStore>(); }
// Each call makes a separate store; later edits reach the DTO only through a new `toDto()`.
inline std::shared_ptr<LimiteConsumoAtendimentoStore> fromDto(const LimiteConsumoAtendimentoDto& limite) {
    return std::make_shared<LimiteConsumoAtendimentoStore>(limite.limiteConsumoHabilitado, limite.limiteConsumoValor);
}
}  // namespace LimiteConsumoAtendimentoStoreFactory
