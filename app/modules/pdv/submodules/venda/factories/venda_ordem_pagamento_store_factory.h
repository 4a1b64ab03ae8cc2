#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"

class VendaOrdemPagamentoStoreFactory {
public:
    // A record without an id gives the store a new one.
    static std::shared_ptr<VendaOrdemPagamentoStore> fromDto(const VendaOrdemPagamentoDto& dto);
};
