#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_item_transferencia_store.h"

std::shared_ptr<VendaItemTransferenciaStore> VendaItemTransferenciaStore::fromDto(const VendaItemTransferenciaDto& dto) {
    auto store = std::make_shared<VendaItemTransferenciaStore>();
    store->base.fromBaseDtoFields(dto.base);
    store->idVendaOriginal = dto.idVendaOriginal;
    store->idVendaItem = dto.idVendaItem;
    store->dataHoraAberturaVendaOriginal = dto.dataHoraAberturaVendaOriginal;
    store->qtd = dto.qtd;
    store->operacao = dto.operacao;
    return store;
}

VendaItemTransferenciaDto VendaItemTransferenciaStore::toDto() const {
    VendaItemTransferenciaDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVendaOriginal = idVendaOriginal;
    dto.idVendaItem = idVendaItem;
    dto.dataHoraAberturaVendaOriginal = dataHoraAberturaVendaOriginal;
    dto.qtd = qtd;
    dto.operacao = operacao;
    return dto;
}

std::shared_ptr<VendaItemTransferenciaStore> VendaItemTransferenciaStore::clone() const {
    return std::make_shared<VendaItemTransferenciaStore>(*this);
}
