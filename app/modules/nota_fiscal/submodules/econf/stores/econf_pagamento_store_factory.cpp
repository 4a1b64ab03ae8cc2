/*
 * Builds payment lines that have an id from the start, blank or from a record. Values go in
 * through the store's setters, so their normalisation applies to loaded data too. No listener is
 * connected yet, so the signals emitted on the way go unheard.
 */
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"

#include "app/shared/dtos/uuid.h"
#include "app/shared/time/clock.h"

std::shared_ptr<EconfPagamentoStore> EconfPagamentoStoreFactory::novo() {
    BaseDtoFields base;
    base.id = Uuid::v1();
    auto store = std::make_shared<EconfPagamentoStore>(base);
    store->setDataPagamento(Clock::current().now());
    store->setIdEconf(QStringLiteral(""));
    return store;
}

std::shared_ptr<EconfPagamentoStore> EconfPagamentoStoreFactory::fromDto(const EconfPagamentoDto& dto) {
    BaseDtoFields base = dto.base.value_or(BaseDtoFields{});
    // Covers a record without a base and one whose base has no id. An id already there is kept,
    // which lets a clone take its original's place.
    if (base.id.isEmpty()) base.id = Uuid::v1();
    auto store = std::make_shared<EconfPagamentoStore>(base);
    store->setIdEconf(dto.idEconf);
    store->setIndicadorPagamento(dto.indicadorPagamento);
    store->setFormaPagamento(dto.formaPagamento);
    store->setValor(dto.valor);
    store->setDataPagamento(dto.dataPagamento);
    store->setPagador(dto.cnpjPagador, dto.ufPagador);
    store->setCnpjInstituicaoFinanceira(dto.cnpjInstituicaoFinanceira);
    store->setBandeira(dto.bandeira);
    store->setCodigoAutorizacao(dto.codigoAutorizacao);
    return store;
}
