#pragma once

#include <memory>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

class RecebimentoPagamentoStoreFactory {
public:
    static std::shared_ptr<RecebimentoPagamentoStore> fromDto(const RecebimentoPagamentoDto& dto);
};
