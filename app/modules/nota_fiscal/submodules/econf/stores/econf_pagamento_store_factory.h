#pragma once

#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store.h"

// Makes the stores of ECONF payment lines.
class EconfPagamentoStoreFactory {
public:
    // A new line: paid now, in cash, at once, of 0.
    static std::shared_ptr<EconfPagamentoStore> novo();
    static std::shared_ptr<EconfPagamentoStore> fromDto(const EconfPagamentoDto& dto);
};
