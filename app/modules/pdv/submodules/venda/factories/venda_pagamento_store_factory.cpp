/*
 * Turns a sale's payment record into one store holding a store per payment; a single payment
 * without a method throws and abandons the whole conversion.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_pagamento_store_factory.h"

#include "app/modules/pdv/submodules/venda/factories/venda_forma_pagamento_store_factory.h"

std::shared_ptr<VendaPagamentoStore> VendaPagamentoStoreFactory::fromDto(const std::optional<VendaPagamento>& dto) {
    // Null means no record, unlike a record without payments, which gives a store with an empty
    // list.
    if (!dto) return nullptr;
    FormasPagamentoStores formas;
    for (const VendaFormaPagamentoDto& f : dto->todas()) formas.append(VendaFormaPagamentoStoreFactory::fromDto(f));
    return std::make_shared<VendaPagamentoStore>(std::move(formas));
}
