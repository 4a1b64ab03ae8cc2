#pragma once

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/venda_item_pagamento_parcela_store.h"

class VendaItemPagamentoParcelaStoreFactory {
public:
    // A paid share comes back selected, an unpaid one unselected; a record without an id
    // gets a new one.
    static std::shared_ptr<VendaItemPagamentoParcelaStore> fromDto(const VendaItemPagamentoParcelaDto& dto);
    static VendaItemPagamentoParcelaStores fromDtos(const QList<VendaItemPagamentoParcelaDto>& dtos);
};
