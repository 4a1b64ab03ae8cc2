/*
 * Copies a linked POS between its record and the observable store; the base fields travel both
 * ways, so an edited store still names its own row.
 */
#include "app/modules/ordem_pagamento/stores/ordem_pagamento_config_pos_store.h"

void OrdemPagamentoConfigPosStore::fromDto(const OrdemPagamentoConfigPosDto& dto) {
    action([&] {
        base.fromBaseDtoFields(dto.base);
        setIdPos(dto.idPos);
        setNome(dto.nome);
        setSerial(dto.serial);
    });
}

OrdemPagamentoConfigPosDto OrdemPagamentoConfigPosStore::toDto() const {
    OrdemPagamentoConfigPosDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idPos = idPos_;
    dto.nome = nome_;
    dto.serial = serial_;
    return dto;
}

namespace OrdemPagamentoConfigPosStoreFactory {

// Builds a separate store on each call; later edits reach a record only through `toDto`.
std::shared_ptr<OrdemPagamentoConfigPosStore> fromDto(const OrdemPagamentoConfigPosDto& dto) {
    auto store = std::make_shared<OrdemPagamentoConfigPosStore>();
    store->fromDto(dto);
    return store;
}

}  // namespace OrdemPagamentoConfigPosStoreFactory
