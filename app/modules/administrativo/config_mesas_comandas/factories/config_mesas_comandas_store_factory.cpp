/*
 * Creates the settings' edit store from defaults or from a record, and turns it back into a record
 * for saving. fromDto and toDto carry the same fields, so one added to only one of them would be
 * lost between loading and saving.
 */
#include "app/modules/administrativo/config_mesas_comandas/factories/config_mesas_comandas_store_factory.h"

namespace ConfigMesasComandasStoreFactory {

std::shared_ptr<ConfigMesasComandasStore> novo() {
    // The first false is habilitado and the second pedirLocalizacao. Both are plain bools, so
    // swapping them would still compile.
    return std::make_shared<ConfigMesasComandasStore>(BaseStoreFields(), false,
                                                      LimiteConsumoAtendimentoStoreFactory::novo(), false,
                                                      EnumTipoAtendimentoConfig::mesas);
}

std::shared_ptr<ConfigMesasComandasStore> fromDto(const ConfigMesasComandasDto& config) {
    BaseStoreFields base;
    base.fromBaseDtoFields(config.base);
    return std::make_shared<ConfigMesasComandasStore>(base, config.habilitado,
                                                      LimiteConsumoAtendimentoStoreFactory::fromDto(config.limiteConsumo),
                                                      config.pedirLocalizacao, config.tipoAtendimento);
}

ConfigMesasComandasDto toDto(const ConfigMesasComandasStore& config) {
    ConfigMesasComandasDto dto;
    dto.base = config.base.toBaseDtoFields();
    dto.habilitado = config.habilitado();
    dto.tipoAtendimento = config.tipoAtendimento();
    dto.pedirLocalizacao = config.pedirLocalizacaoComanda();
    dto.limiteConsumo = config.limiteConsumo().toDto();
    return dto;
}

}  // namespace ConfigMesasComandasStoreFactory
