/*
 * Builds the observable payment order from its parts and turns it back into a record; the
 * constructor fills the status directly, without set, and toDto reads whatever status setStatus
 * left last.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"

VendaOrdemPagamentoStore::VendaOrdemPagamentoStore(BaseStoreFields base_, qint64 idOrdemPagamento_, QString idVenda_,
                                                   EnumStatusOrdemPagamento status, QString nomePOS_, QObject* parent)
    : ObservableStore(parent),
      base(std::move(base_)),
      idOrdemPagamento(idOrdemPagamento_),
      idVenda(std::move(idVenda_)),
      nomePOS(std::move(nomePOS_)),
      status_(status) {}

VendaOrdemPagamentoDto VendaOrdemPagamentoStore::toDto() const {
    return VendaOrdemPagamentoDto(base.toBaseDtoFields(), idOrdemPagamento, idVenda, status_, nomePOS);
}
