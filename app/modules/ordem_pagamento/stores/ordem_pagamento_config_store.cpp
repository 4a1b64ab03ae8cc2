/*
 * Loads the payment-order settings record into its store, new or existing.
 */
#include "app/modules/ordem_pagamento/stores/ordem_pagamento_config_store.h"

void OrdemPagamentoConfigStore::fromDto(const OrdemPagamentoConfigDto& dto) {
    action([&] {
        base.fromBaseDtoFields(dto.base);
        // An absent number is copied too, so a reload can clear one held before.
        setIdEmpresa(dto.idEmpresa);
    });
}

namespace OrdemPagamentoConfigStoreFactory {

std::shared_ptr<OrdemPagamentoConfigStore> novo() { return std::make_shared<OrdemPagamentoConfigStore>(); }

// The fresh base fields from `novo` are replaced by those of `dto`.
std::shared_ptr<OrdemPagamentoConfigStore> fromDto(const OrdemPagamentoConfigDto& dto) {
    auto store = novo();
    store->fromDto(dto);
    return store;
}

}  // namespace OrdemPagamentoConfigStoreFactory
