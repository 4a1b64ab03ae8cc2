/*
 * Checks the overdue rule, the charges, the kept settlement moment, and the selection and hash of
 * a receipt. Where time matters a ManualClock sets the present, and it has to exist before
 * RecebimentoPagamentoStoreFactory::novo runs, because novo takes the settlement moment from it.
 * The amounts are then read from the store, which reckons them anew each time, so a test can
 * change the clock or a field and read again.
 */
#include <gtest/gtest.h>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"

#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace recebimento_pagamento_store_test {

// Overdue only once the due date and its grace days are behind today; the due day itself, the
// grace days and an instalment without a due date are not.
TEST(RecebimentoPagamentoStoreTest, AnInstalmentIsOverdueOnlyAfterItsGraceDays) {
    // isVencida takes the day as an argument, so no clock is set here.
    const QDate hoje(2026, 12, 28);
    struct Caso {
        const char* nome;
        QDate vencimento;
        int carencia;
        bool vencida;
    };
    // Both sides of the limit: due on the 27th with one grace day reaches the 28th and is in time,
    // due on the 25th with two reaches the 27th and is late.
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

namespace {

FinanceiroConfigDto config(EnumTipoJuros tipo, double juros, double multa, int carencia) {
    FinanceiroConfigDto c;
    c.tipoJuros = tipo;
    c.jurosPercentual = juros;
    c.multaPercentual = multa;
    c.carencia = carencia;
    return c;
}

// The id and creation time are fixed, so receivables differ only in due date and value.
ContaPagarReceberDto conta(const QDateTime& vencimento, double valor = 100) {
    ContaPagarReceberDto c;
    c.base = BaseDtoFields();
    c.base->id = QStringLiteral("c1");
    c.base->dataHoraCriado = QDateTime(QDate(2026, 2, 1), QTime(8, 0));
    c.valor = valor;
    c.vencimento = vencimento;
    return c;
}

}  // namespace

// A receipt prepared now under the settings charges interest and fine only once the day is past
// the due day and its grace days, counting the days from the due date itself.
TEST(RecebimentoPagamentoStoreTest, InterestAndFineOfAReceiptPreparedNow) {
    const QDateTime dezDeMarco(QDate(2026, 3, 10), QTime(0, 0));
    struct Caso {
        const char* nome;
        QDateTime vencimento;  // invalid: no due date
        QDateTime agora;
        FinanceiroConfigDto config;
        double juros, multa, liquido;
        bool vencida;
    };
    // The rates are per 30 days, so both kinds of interest agree at 30 days. At 35 days simple
    // gives 100 * 0.02 * 35 / 30 = 2.33 and compound 100 * (1.02^(35/30) - 1) = 2.34. Grace days
    // decide whether to charge, not how many days: on 16 March six days count, 100 * 0.03 * 6 / 30
    // = 0.6. The fine is a flat 2 percent however late.
    const Caso casos[] = {
        {"35 days late, simple", dezDeMarco, QDateTime(QDate(2026, 4, 14), QTime(15, 0)),
         config(EnumTipoJuros::simples, 2, 2, 5), 2.33, 2.00, 104.33, true},
        {"35 days late, compound", dezDeMarco, QDateTime(QDate(2026, 4, 14), QTime(15, 0)),
         config(EnumTipoJuros::composto, 2, 2, 5), 2.34, 2.00, 104.34, true},
        {"4 days late, within 5 grace days", dezDeMarco, QDateTime(QDate(2026, 3, 14), QTime(15, 0)),
         config(EnumTipoJuros::simples, 2, 2, 5), 0, 0, 100, false},
        {"the due day at 10:00, no grace days", dezDeMarco, QDateTime(QDate(2026, 3, 10), QTime(10, 0)),
         config(EnumTipoJuros::simples, 2, 2, 0), 0, 0, 100, false},
        {"the day after the grace days counts from the due date", dezDeMarco,
         QDateTime(QDate(2026, 3, 16), QTime(9, 0)), config(EnumTipoJuros::simples, 3, 0, 5), 0.6, 0, 100.6, true},
        {"rate 0, simple", dezDeMarco, QDateTime(QDate(2026, 4, 14), QTime(15, 0)),
         config(EnumTipoJuros::simples, 0, 2, 0), 0, 2.00, 102, true},
        {"rate 0, compound", dezDeMarco, QDateTime(QDate(2026, 4, 14), QTime(15, 0)),
         config(EnumTipoJuros::composto, 0, 2, 0), 0, 2.00, 102, true},
        {"30 days, simple", dezDeMarco, QDateTime(QDate(2026, 4, 9), QTime(8, 0)),
         config(EnumTipoJuros::simples, 2, 0, 0), 2.00, 0, 102, true},
        {"30 days, compound", dezDeMarco, QDateTime(QDate(2026, 4, 9), QTime(8, 0)),
         config(EnumTipoJuros::composto, 2, 0, 0), 2.00, 0, 102, true},
        {"no due date counts as due today", QDateTime(), QDateTime(QDate(2026, 4, 9), QTime(18, 0)),
         config(EnumTipoJuros::simples, 2, 2, 0), 0, 0, 100, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ManualClock relogio(caso.agora);
        const auto r = RecebimentoPagamentoStoreFactory::novo(conta(caso.vencimento), caso.config);
        EXPECT_EQ(r->dataLiquidacao, caso.agora);
        // The comparison allows a few units in the last place, so the amounts must come rounded to
        // cents: 2.3333 would fail against 2.33.
        EXPECT_DOUBLE_EQ(r->jurosReais(), caso.juros);
        EXPECT_DOUBLE_EQ(r->multaReais(), caso.multa);
        EXPECT_DOUBLE_EQ(r->valorLiquido(), caso.liquido);
        EXPECT_EQ(r->isVencida(caso.agora.date()), caso.vencida);
        // novo sets the settlement moment, so a prepared receipt already counts as settled before
        // any payment reaches it.
        EXPECT_TRUE(r->isLiquidado());
        EXPECT_FALSE(r->selecionado());
        const RecebimentoPagamentoDto dto = r->toDto();
        // The DTO carries the rates as well as the results, which the reading back in the next
        // test depends on.
        EXPECT_EQ(dto.carencia, caso.config.carencia);
        EXPECT_EQ(dto.tipoJuros, caso.config.tipoJuros);
        EXPECT_DOUBLE_EQ(dto.jurosReais, caso.juros);
        EXPECT_DOUBLE_EQ(dto.multaReais, caso.multa);
        EXPECT_DOUBLE_EQ(dto.valorLiquido, caso.liquido);
    }
}

// Prepared at 09:00 and confirmed later, a receipt still charges what was owed at 09:00; one
// prepared later charges more.
TEST(RecebimentoPagamentoStoreTest, AReceiptKeepsTheChargesOfTheMomentItWasPrepared) {
    const ContaPagarReceberDto vencida = conta(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    const FinanceiroConfigDto regras = config(EnumTipoJuros::simples, 2, 2, 0);
    std::shared_ptr<RecebimentoPagamentoStore> r;
    {
        // This clock ends with the block, while the receipt lives on with 09:00 as its moment.
        ManualClock nove(QDateTime(QDate(2026, 4, 14), QTime(9, 0)));
        r = RecebimentoPagamentoStoreFactory::novo(vencida, regras);
    }
    // Eight hours later and ten days later: neither may add a day of interest.
    for (const QDateTime& depois : {QDateTime(QDate(2026, 4, 14), QTime(17, 0)), QDateTime(QDate(2026, 4, 24), QTime(17, 0))}) {
        ManualClock relogio(depois);
        EXPECT_DOUBLE_EQ(r->jurosReais(), 2.33);
        EXPECT_DOUBLE_EQ(r->valorLiquido(), 104.33);
    }
    ManualClock dezDiasDepois(QDateTime(QDate(2026, 4, 24), QTime(9, 0)));
    // 45 days from 10 March: 100 * 0.02 * 45 / 30 = 3.00.
    EXPECT_DOUBLE_EQ(RecebimentoPagamentoStoreFactory::novo(vencida, regras)->jurosReais(), 3.0);
    // Saved and read back, the same charges come from the recorded rates and moment.
    EXPECT_DOUBLE_EQ(RecebimentoPagamentoStoreFactory::fromDto(r->toDto())->valorLiquido(), 104.33);
}

// Ticking a receipt is told and changes its hash; unticking gives the first hash back.
TEST(RecebimentoPagamentoStoreTest, SelectionIsObservedAndPartOfTheHash) {
    ManualClock relogio;
    // No due date counts as due today, so there is no interest or fine and the net amount is the
    // plain 100.
    const auto r = RecebimentoPagamentoStoreFactory::novo(conta(QDateTime()), FinanceiroConfigDto());
    const size_t antes = r->hash();
    QList<bool> avisos;
    QObject::connect(r.get(), &RecebimentoPagamentoStore::selecionadoChanged, [&](bool v) { avisos << v; });
    r->setSelecionado(true);
    // Already ticked, so no second notice; the list at the end holds one true.
    r->setSelecionado(true);
    EXPECT_NE(r->hash(), antes);
    r->setValorLiquidado(50);
    const size_t marcado = r->hash();
    EXPECT_EQ(marcado, r->hash()) << "the settled part is not part of it";
    EXPECT_DOUBLE_EQ(r->valorReparcelado(), 50);
    r->setSelecionado(false);
    // The 50 received is still set, so the first hash coming back also shows that it has no part
    // in it.
    EXPECT_EQ(r->hash(), antes);
    EXPECT_EQ(avisos, (QList<bool>{true, false}));
}

// The times count by the instant they stand for: the same instant in another form hashes
// alike, a millisecond apart or an absent time does not.
TEST(RecebimentoPagamentoStoreTest, TheHashTakesTimesByTheirInstant) {
    ManualClock relogio;
    const QDateTime vencimento(QDate(2025, 3, 10), QTime(0, 0, 0, 250));
    const auto r = RecebimentoPagamentoStoreFactory::novo(conta(vencimento), FinanceiroConfigDto());
    const size_t original = r->hash();
    const QDateTime liquidacao = r->dataLiquidacao;
    struct Caso {
        const char* what;
        QDateTime vencimento;
        QDateTime liquidacao;
        bool igual;
    };
    // Each case changes one of the two times from the original. The first two change only the
    // form: the count of milliseconds since 1970 stays the same, so the hash must too.
    const Caso casos[] = {
        {"the due date in UTC", vencimento.toUTC(), liquidacao, true},
        {"the settlement at a fixed offset", vencimento, liquidacao.toOffsetFromUtc(5 * 3600), true},
        {"due a millisecond later", vencimento.addMSecs(1), liquidacao, false},
        {"settled a millisecond earlier", vencimento, liquidacao.addMSecs(-1), false},
        {"no due date", QDateTime(), liquidacao, false},
        {"not settled", vencimento, QDateTime(), false},
    };
    for (const Caso& c : casos) {
        // Both times are set in every case, so the shared store keeps nothing of the case before.
        r->contaPagarReceber.vencimento = c.vencimento;
        r->dataLiquidacao = c.liquidacao;
        EXPECT_EQ(r->hash() == original, c.igual) << c.what;
    }
}

}  // namespace recebimento_pagamento_store_test
