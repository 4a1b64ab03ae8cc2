/*
 * Builds a payment order's shared store, converting the base fields first because the constructor
 * takes them ready-made.
 */
#include "app/modules/pdv/submodules/venda/factories/venda_ordem_pagamento_store_factory.h"

std::shared_ptr<VendaOrdemPagamentoStore> VendaOrdemPagamentoStoreFactory::fromDto(const VendaOrdemPagamentoDto& dto) {
    BaseStoreFields base;
    base.fromBaseDtoFields(dto.base);
    return std::make_shared<VendaOrdemPagamentoStore>(base, dto.idOrdemPagamento, dto.idVenda, dto.status, dto.nomePOS);
}
