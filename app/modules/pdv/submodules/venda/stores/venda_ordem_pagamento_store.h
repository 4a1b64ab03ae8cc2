#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// A payment order of a sale being edited; only its status moves.
class VendaOrdemPagamentoStore : public ObservableStore {
    Q_OBJECT

public:
    VendaOrdemPagamentoStore(BaseStoreFields base, qint64 idOrdemPagamento, QString idVenda,
                             EnumStatusOrdemPagamento status, QString nomePOS, QObject* parent = nullptr);

    BaseStoreFields base;
    qint64 idOrdemPagamento;
    QString idVenda;
    QString nomePOS;

    EnumStatusOrdemPagamento status() const { return status_; }
    void setStatus(EnumStatusOrdemPagamento status) { set(status_, status); }

    bool pendente() const { return status_ == EnumStatusOrdemPagamento::pendente; }
    bool finalizada() const { return status_ == EnumStatusOrdemPagamento::finalizada; }
    bool cancelada() const { return status_ == EnumStatusOrdemPagamento::cancelada; }
    bool importada() const { return status_ == EnumStatusOrdemPagamento::importada; }
    // While an order waits at the POS, or its payments are in the sale unsaved, the sale's
    // amount must not change.
    bool podeAlterarVenda() const { return !pendente() && !importada(); }

    VendaOrdemPagamentoDto toDto() const;

private:
    EnumStatusOrdemPagamento status_;
};
