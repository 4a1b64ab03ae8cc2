#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// One bill-split share of a sale line, a composed line or a service fee (table
// venda_item_pagamento_parcela). Exactly one owner id is set.
struct VendaItemPagamentoParcelaDto {
    BaseDtoFields base;
    QString idVendaItem;
    QString idVendaItemComposicao;
    QString idVendaTaxaServico;
    QString idVendaFormaPagamento;
    double quantidade = 0;
    double valor = 0;
    bool pago = false;

    // A share has no sale column: the sale's assignment of its id is taken and ignored.
    QString setParentId(const QString& id) { return id; }
};
