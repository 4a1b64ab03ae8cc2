#pragma once

#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

// The payment set of a sale record: every entry the sale ever had, removed ones and the
// operation entries included, in order.
class VendaPagamento {
public:
    explicit VendaPagamento(QList<VendaFormaPagamentoDto> formasPagamento = {})
        : todas_(std::move(formasPagamento)) {}

    const QList<VendaFormaPagamentoDto>& todas() const { return todas_; }
    // The entries as the sale repository writes them back (ids, parent ids, times).
    QList<VendaFormaPagamentoDto>& todas() { return todas_; }
    // The entries that are not operation entries (one without a method counts), removed
    // ones included.
    QList<VendaFormaPagamentoDto> formasPagamento() const;
    // The plain sum of the amounts of formasPagamento that carry no deletion time: a removed
    // payment was never paid.
    double valorTotalPago() const;

private:
    QList<VendaFormaPagamentoDto> todas_;
};
