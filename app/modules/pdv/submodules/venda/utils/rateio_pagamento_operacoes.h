#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/interfaces/i_pdv_operacao.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"

using RecebimentosStores = QList<std::shared_ptr<RecebimentoPagamentoStore>>;

// Splits every payment entry of a sale over the operations it settles (a return taken back,
// instalments received, the sale itself): each entry records how much went to each, and
// each instalment how much was settled. Creates the operation entries it needs, through
// which a return's credit pays the sale, and removes those left with nothing. Every run
// starts from zero, so the result depends only on the sale as it is.
class RateioPagamentoOperacoes {
public:
    // What the sale contributes; the sale itself is `venda`, whose value is its net value.
    struct Entrada {
        VendaPagamentoStore* pagamento = nullptr;
        IPdvOperacao* venda = nullptr;
        QString idVenda;
        QString idDispositivo;
        // Null when the sale carries no list of received instalments.
        const RecebimentosStores* recebimentos = nullptr;
        double valorTotalLiquidoDevolucoes = 0;
        double valorTotalLiquidoRecebimentos = 0;
        bool temItemNaoCancelado = false;
        double valorTotalTaxasServico = 0;
    };

    // Nothing at all without a payment set.
    static void calcular(const Entrada& entrada);
};
