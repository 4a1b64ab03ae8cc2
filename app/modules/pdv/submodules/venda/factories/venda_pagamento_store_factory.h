#pragma once

#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"

class VendaPagamentoStoreFactory {
public:
    // Null for no record; otherwise one entry per payment record, in order.
    static std::shared_ptr<VendaPagamentoStore> fromDto(const std::optional<VendaPagamento>& dto);
};
