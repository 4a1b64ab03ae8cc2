/*
 * Overwrites a row's whole invoice, its id included.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/stores/nota_fiscal_compra_simple_store.h"

void NotaFiscalCompraSimpleStore::atualizarInstancia(const NotaFiscalCompraSimpleStore& outra) {
    nota_ = outra.nota_;
    // Comes after the copy so observers read the new values.
    notify();
}
