/*
 * Builds the settings edit model from its separate values.
 */
#include "app/modules/administrativo/config_mesas_comandas/stores/config_mesas_comandas_store.h"

// A null `limiteConsumo` is replaced by a new store with the limit off at 0, because the header's
// `limiteConsumo()` dereferences the pointer without a check.
ConfigMesasComandasStore::ConfigMesasComandasStore(BaseStoreFields base, bool habilitado,
                                                   std::shared_ptr<LimiteConsumoAtendimentoStore> limiteConsumo,
                                                   bool pedirLocalizacaoComanda, EnumTipoAtendimentoConfig tipoAtendimento)
    : base(std::move(base)),
      habilitado_(habilitado),
      limiteConsumo_(limiteConsumo ? std::move(limiteConsumo) : LimiteConsumoAtendimentoStoreFactory::novo()),
      pedirLocalizacaoComanda_(pedirLocalizacaoComanda),
      tipoAtendimento_(tipoAtendimento) {}
