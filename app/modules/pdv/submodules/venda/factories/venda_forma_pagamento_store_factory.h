#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"

class VendaFormaPagamentoStoreFactory {
public:
    // Every field of the record; the amount counts as not typed. A record without a payment
    // method is refused.
    static std::shared_ptr<VendaFormaPagamentoStore> fromDto(const VendaFormaPagamentoDto& dto);
};
