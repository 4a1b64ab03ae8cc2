#pragma once

#include <memory>

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

class RecebimentoPagamentoStoreFactory {
public:
    // A saved receipt; its interest and fine are reckoned again from its rates and dates.
    static std::shared_ptr<RecebimentoPagamentoStore> fromDto(const RecebimentoPagamentoDto& dto);
    // An open instalment received now under the financial settings: the rates and grace days are
    // copied, so a later change of the settings leaves it as it was prepared.
    static std::shared_ptr<RecebimentoPagamentoStore> novo(const ContaPagarReceberDto& conta,
                                                           const FinanceiroConfigDto& config);
    // What a listing reckons a receivable under: with its live receipt, the receipt's rates,
    // grace days and settlement; open, the settings' rates up to now and nothing received.
    static RecebimentoPagamentoStore::Condicoes condicoes(const FinanceiroConfigDto& config,
                                                          const std::optional<RecebimentoPagamentoDto>& recebimento);
};
