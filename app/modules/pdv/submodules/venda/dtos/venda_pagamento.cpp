/*
 * Separates a sale's payments from its operation entries and totals them, so operations never
 * enter the sum.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_pagamento.h"

QList<VendaFormaPagamentoDto> VendaPagamento::formasPagamento() const {
    QList<VendaFormaPagamentoDto> result;
    for (const VendaFormaPagamentoDto& f : todas_) {
        if (!f.formaPagamento || !EnumFormaPagamentoExtension::isOperacao(*f.formaPagamento)) result.append(f);
    }
    return result;
}

double VendaPagamento::valorTotalPago() const {
    double total = 0;
    for (const VendaFormaPagamentoDto& f : formasPagamento()) {
        // An entry without base fields has no deletion time and therefore counts as paid.
        if (!f.base || !f.base->isDeleted()) total += f.valor;
    }
    return total;
}
