#include <gtest/gtest.h>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

namespace recebimento_pagamento_store_test {

// Overdue only once the due date and its grace days are behind today; the due day itself, the
// grace days and an instalment without a due date are not.
TEST(RecebimentoPagamentoStoreTest, AnInstalmentIsOverdueOnlyAfterItsGraceDays) {
    const QDate hoje(2026, 12, 28);
    struct Caso {
        const char* nome;
        QDate vencimento;
        int carencia;
        bool vencida;
    };
    const Caso casos[] = {
        {"no due date", QDate(), 0, false},
        {"due today", hoje, 0, false},
        {"due yesterday", hoje.addDays(-1), 0, true},
        {"due yesterday, one grace day", hoje.addDays(-1), 1, false},
        {"due three days ago, two grace days", hoje.addDays(-3), 2, true},
        {"due tomorrow", hoje.addDays(1), 0, false},
    };
    for (const Caso& caso : casos) {
        RecebimentoPagamentoStore r;
        // Late in the evening: the day counts, not the hour.
        if (caso.vencimento.isValid()) r.contaPagarReceber.vencimento = QDateTime(caso.vencimento, QTime(23, 30));
        r.carencia = caso.carencia;
        EXPECT_EQ(r.isVencida(hoje), caso.vencida) << caso.nome;
    }
}

}  // namespace recebimento_pagamento_store_test
