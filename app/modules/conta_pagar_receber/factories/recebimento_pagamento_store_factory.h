#pragma once

#include <memory>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

class RecebimentoPagamentoStoreFactory {
public:
    static std::shared_ptr<RecebimentoPagamentoStore> fromDto(const RecebimentoPagamentoDto& dto);
    // An open instalment as it would be received at `liquidacao`: its value, with no interest or
    // fine yet, since this device keeps no rules of the financial settings to reckon them.
    static std::shared_ptr<RecebimentoPagamentoStore> novo(const ContaPagarReceberDto& conta, const QDateTime& liquidacao);
};
