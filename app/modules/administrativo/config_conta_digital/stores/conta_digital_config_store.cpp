#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"

namespace ContaDigitalConfigStoreFactory {

std::shared_ptr<ContaDigitalConfigStore> fromDto(const std::optional<ContaDigitalConfigDto>& dto) {
    auto store = std::make_shared<ContaDigitalConfigStore>();
    if (!dto) return store;
    store->setHabilitado(dto->habilitado);
    store->setToken(dto->token);
    store->setHabilitadoPixPdv(dto->habilitadoPixPdv);
    store->setAutoatendimentoFormasPagamento(dto->autoatendimentoFormasPagamento);
    return store;
}

}  // namespace ContaDigitalConfigStoreFactory
