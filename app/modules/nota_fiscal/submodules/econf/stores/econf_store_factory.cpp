/*
 * Builds events that have an id from the start, blank or from a record together with its lines.
 * The setters run before a listener can connect, so their signals go unheard.
 */
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store_factory.h"

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"

std::shared_ptr<EconfStore> EconfStoreFactory::novo() {
    BaseDtoFields base;
    base.id = Uuid::v1();
    auto store = std::make_shared<EconfStore>(base);
    store->setIdDispositivo(BaseCentralizadaState::idDispositivo());
    store->setChaveAcesso(QStringLiteral(""));
    return store;
}

std::shared_ptr<EconfStore> EconfStoreFactory::fromDto(const EconfDto& dto) {
    BaseDtoFields base = dto.base.value_or(BaseDtoFields{});
    // An id in the record is kept, so a clone still stands for the same event; a missing base or
    // an empty id gets a new one.
    if (base.id.isEmpty()) base.id = Uuid::v1();
    auto store = std::make_shared<EconfStore>(base);
    store->setIdDispositivo(dto.idDispositivo.isEmpty() ? BaseCentralizadaState::idDispositivo() : dto.idDispositivo);
    store->setDataHoraEmissao(dto.dataHoraEmissao);
    store->setIsAmbienteProducao(dto.isAmbienteProducao);
    store->setChaveAcesso(dto.chaveAcesso);
    store->setNumeroSequencialEvento(dto.numeroSequencialEvento);
    // Copied as recorded, not derived from the authorisation or cancellation data set next.
    store->setSituacao(dto.situacao);
    store->setAutorizacao(dto.autorizacao);
    store->setCancelamento(dto.cancelamento);
    // Added through `adicionarPagamento` rather than straight into the list, because that connects
    // the line's `changed` to the event. The record's order is kept.
    for (const EconfPagamentoDto& pagamento : dto.pagamentos) store->adicionarPagamento(EconfPagamentoStoreFactory::fromDto(pagamento));
    return store;
}
