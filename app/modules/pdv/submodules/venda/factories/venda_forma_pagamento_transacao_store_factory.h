#pragma once

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_transacao_store.h"

class VendaFormaPagamentoTransacaoStoreFactory {
public:
    // A record without base fields or id gives the store a new id.
    static VendaFormaPagamentoTransacaoStore fromdto(const VendaFormaPagamentoTransacaoDto& dto);
};
