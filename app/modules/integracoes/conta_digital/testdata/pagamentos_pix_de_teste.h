/*
 * Prepares a sale for tests with PIX payments built from a list of amounts: {10.0, 5.5} gives
 * "pag-1" of 10.0 and "pag-2" of 5.5.
 */
#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

// Gives `venda` one unsaved PIX payment per amount, with the ids "pag-1", "pag-2", ...
inline void venderEmPix(VendaStore& venda, const QList<double>& valores) {
    FormasPagamentoStores pagamentos;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        VendaFormaPagamentoStore::Campos f;
        f.base = BaseStoreFields(QStringLiteral("pag-%1").arg(i + 1));
        f.formaPagamento = EnumFormaPagamento::pix;
        f.valor = valores[i];
        pagamentos << std::make_shared<VendaFormaPagamentoStore>(f);
    }
    // An empty list still gives the sale a payment store, one without any forms of payment.
    venda.setPagamento(std::make_shared<VendaPagamentoStore>(pagamentos));
}
