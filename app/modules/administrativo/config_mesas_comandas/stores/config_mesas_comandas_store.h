/*
 * Holds the settings being edited on screen, with the consumption limit in a nested store. Changes
 * to the plain fields go through the inherited `set`, while the limit is edited directly on the
 * nested store.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/enums/enum_tipo_atendimento_config.h"
#include "app/modules/administrativo/config_mesas_comandas/stores/limite_consumo_atendimento_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of the tables-and-tabs settings. Its limit store is its own; a change of the
// limit is told through the limit store's signal.
class ConfigMesasComandasStore : public ObservableStore {
    Q_OBJECT
public:
    // The limit store may be null; a default one then takes its place.
    ConfigMesasComandasStore(BaseStoreFields base, bool habilitado, std::shared_ptr<LimiteConsumoAtendimentoStore> limiteConsumo,
                             bool pedirLocalizacaoComanda, EnumTipoAtendimentoConfig tipoAtendimento);

    // Public and assigned directly, so a change here does not pass through `set`.
    BaseStoreFields base;

    bool habilitado() const { return habilitado_; }
    EnumTipoAtendimentoConfig tipoAtendimento() const { return tipoAtendimento_; }
    bool pedirLocalizacaoComanda() const { return pedirLocalizacaoComanda_; }
    // Gives a mutable reference even from a const store. It stays valid as long as something owns
    // the limit store, which this object does for its lifetime.
    LimiteConsumoAtendimentoStore& limiteConsumo() const { return *limiteConsumo_; }
    // Derived from the same field as `isComanda()`, so the two can't both be true.
    bool isMesa() const { return tipoAtendimento_ == EnumTipoAtendimentoConfig::mesas; }
    bool isComanda() const { return tipoAtendimento_ == EnumTipoAtendimentoConfig::comandas; }

    bool setHabilitado(bool habilitado) { return set(habilitado_, habilitado); }
    bool setPedirLocalizacaoComanda(bool pedir) { return set(pedirLocalizacaoComanda_, pedir); }
    void setTipoAtendimento(EnumTipoAtendimentoConfig tipo) { set(tipoAtendimento_, tipo); }

private:
    bool habilitado_;
    std::shared_ptr<LimiteConsumoAtendimentoStore> limiteConsumo_;
    bool pedirLocalizacaoComanda_;
    EnumTipoAtendimentoConfig tipoAtendimento_;
};
