/*
 * Wraps one invoice row in a newly made shared store, moving the row in so the texts are not
 * copied.
 */
#pragma once

#include <memory>

#include "app/modules/estoque/submodules/nota_fiscal_compra/stores/nota_fiscal_compra_simple_store.h"

namespace NotaFiscalCompraSimpleStoreFactory {

inline std::shared_ptr<NotaFiscalCompraSimpleStore> fromDto(NotaFiscalCompraSimpleDto nota) {
    return std::make_shared<NotaFiscalCompraSimpleStore>(std::move(nota));
}

}  // namespace NotaFiscalCompraSimpleStoreFactory
