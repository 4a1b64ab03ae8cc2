/*
 * Exercises the apportionment on small sales whose shares can be worked out by hand. The Venda
 * fixture holds the parts of a sale, turns them into an Entrada in calcular, and keeps its
 * payments between runs so that repeated runs can be tested. esperar then compares one payment's
 * shares, given in the order sale, instalments, return.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_operacao_store.h"
#include "app/modules/pdv/submodules/venda/utils/rateio_pagamento_operacoes.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

using F = EnumFormaPagamento;

// Without a due date argument the instalment has a null date, which sorts after the dated ones.
std::shared_ptr<RecebimentoPagamentoStore> parcelaRecebimento(double valor, QDateTime vencimento = QDateTime()) {
    auto r = std::make_shared<RecebimentoPagamentoStore>();
    r->contaPagarReceber.valor = valor;
    r->contaPagarReceber.vencimento = std::move(vencimento);
    return r;
}

// A sale whose parts the apportionment reads.
struct Venda {
    double valorLiquido = 0;
    double devolucoes = 0;
    bool temItem = true;
    double taxasServico = 0;
    // Left empty, it reaches the apportionment as a null pointer, which differs from an empty
    // list.
    std::optional<RecebimentosStores> recebimentos;
    VendaPagamentoStore pagamento;
    VendaOperacaoStore operacao{TipoPdvOperacao::Venda, 0};

    std::shared_ptr<VendaFormaPagamentoStore> pagar(F forma, double valor) {
        auto p = VendaFormaPagamentoStore::novo(forma, QStringLiteral("disp"), QStringLiteral("venda"), valor);
        pagamento.adicionarPagamento(p);
        return p;
    }

    // Can be called again after changing the fields; passing false leaves out the payment set.
    void calcular(bool comPagamento = true) {
        // Rebuilt on each run so that a changed valorLiquido reaches the operation.
        operacao = VendaOperacaoStore(TipoPdvOperacao::Venda, valorLiquido);
        double totalRecebimentos = 0;
        if (recebimentos) {
            for (const auto& r : *recebimentos) totalRecebimentos += r->valorLiquido();
        }
        RateioPagamentoOperacoes::Entrada e;
        e.pagamento = comPagamento ? &pagamento : nullptr;
        e.venda = &operacao;
        e.idVenda = QStringLiteral("venda");
        e.idDispositivo = QStringLiteral("disp");
        e.recebimentos = recebimentos ? &*recebimentos : nullptr;
        e.valorTotalLiquidoDevolucoes = devolucoes;
        e.valorTotalLiquidoRecebimentos = totalRecebimentos;
        e.temItemNaoCancelado = temItem;
        e.valorTotalTaxasServico = taxasServico;
        RateioPagamentoOperacoes::calcular(e);
    }

    // Returns null when no live entry of that method exists, which tests use to check that one was
    // removed.
    std::shared_ptr<VendaFormaPagamentoStore> entrada(F forma) const {
        for (const auto& f : pagamento.formasPagamentosComOperacoes()) {
            if (f->formaPagamento() == forma) return f;
        }
        return nullptr;
    }
};

struct Partes {
    double venda, recebimento, devolucao;
};

void esperar(const std::shared_ptr<VendaFormaPagamentoStore>& p, Partes partes) {
    // Leaves only this helper on failure, before the pointer is used; the calling test goes on.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->valorVenda(), partes.venda) << EnumFormaPagamentoExtension::toString(p->formaPagamento()).toStdString();
    EXPECT_EQ(p->valorRecebimento(), partes.recebimento);
    EXPECT_EQ(p->valorDevolucao(), partes.devolucao);
}

// Sale of 100 paid with 120 in cash. As the only destination, the sale takes all 120, and the sale
// entry created for the run gets no share.
TEST(RateioPagamentoOperacoesTest, ChangeStaysOnTheSaleAndTheSaleEntryGoesAgain) {
    Venda v;
    v.valorLiquido = 100;
    const auto dinheiro = v.pagar(F::dinheiro, 120);
    v.calcular();
    esperar(dinheiro, {120, 0, 0});
    EXPECT_EQ(v.pagamento.getPagamentos().size(), 1) << "the unsaved sale entry left with nothing is dropped";
}

// The sale entry of 80 gives 50 to the return. The return entry then gives its 50 to the sale and
// cash adds 30, which makes up the 80.
TEST(RateioPagamentoOperacoesTest, AnExchangePaysTheSaleWithTheReturnsCredit) {
    Venda v;
    v.valorLiquido = 80;
    v.devolucoes = 50;
    const auto dinheiro = v.pagar(F::dinheiro, 30);
    v.calcular();
    esperar(v.entrada(F::venda), {0, 0, 50});
    esperar(v.entrada(F::devolucao), {50, 0, 0});
    esperar(dinheiro, {30, 0, 0});
    EXPECT_EQ(v.entrada(F::venda)->valor(), 80);
    EXPECT_EQ(v.entrada(F::devolucao)->valor(), 50);
    // This list leaves out the operation entries, so only the cash is counted.
    EXPECT_EQ(v.pagamento.formasPagamentos().size(), 1);
}

// A payment of 80 covers an instalment of 50 first and leaves 30 for the sale. The split is the
// same for both methods; only the settled amount differs.
TEST(RateioPagamentoOperacoesTest, InstalmentsComeBeforeTheSaleAndDeferredCreditSettlesNothing) {
    struct Caso {
        F forma;
        double liquidado;
    };
    for (const Caso c : {Caso{F::cartaoCredito, 50}, Caso{F::crediario, 0}}) {
        SCOPED_TRACE(EnumFormaPagamentoExtension::toString(c.forma).toStdString());
        Venda v;
        v.valorLiquido = 30;
        v.recebimentos = RecebimentosStores{parcelaRecebimento(50)};
        const auto pago = v.pagar(c.forma, 80);
        v.calcular();
        esperar(pago, {30, 50, 0});
        EXPECT_EQ((*v.recebimentos)[0]->valorLiquidado(), c.liquidado);
        EXPECT_EQ(v.pagamento.getPagamentos().size(), 1) << "the sale and receipt entries end empty and go";
    }
}

// The order is 10 May, 10 April, then no date. Of the 70, they take 30, 20 and the remaining 20,
// but the last one settles only its value of 10.
TEST(RateioPagamentoOperacoesTest, TheEarliestDueInstalmentTakesTheOverpayment) {
    Venda v;
    // With neither items nor service fees the sale is no destination, so an instalment is the last
    // one.
    v.temItem = false;
    const auto tardia = parcelaRecebimento(30, QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    const auto semData = parcelaRecebimento(10);
    const auto cedo = parcelaRecebimento(20, QDateTime(QDate(2026, 4, 10), QTime(0, 0)));
    // Listed in a different order from the expected one, so the test depends on the sort.
    v.recebimentos = RecebimentosStores{semData, cedo, tardia};
    const auto cartao = v.pagar(F::cartaoDebito, 70);
    v.calcular();
    EXPECT_EQ(tardia->valorLiquidado(), 30);
    EXPECT_EQ(cedo->valorLiquidado(), 20);
    EXPECT_EQ(semData->valorLiquidado(), 10) << "the one without date is last and settles no more than its value";
    esperar(cartao, {0, 70, 0});
}

// The card covers the 50 and overshoots by 30. The cash is still recorded on the instalment, but
// with nothing left to settle it adds no settled amount.
TEST(RateioPagamentoOperacoesTest, ALoneInstalmentTakesEveryPaymentButSettlesItsValue) {
    Venda v;
    v.temItem = false;
    v.recebimentos = RecebimentosStores{parcelaRecebimento(50)};
    const auto cartao = v.pagar(F::cartaoCredito, 80);
    const auto dinheiro = v.pagar(F::dinheiro, 20);
    v.calcular();
    esperar(cartao, {0, 80, 0});
    esperar(dinheiro, {0, 20, 0});
    EXPECT_EQ((*v.recebimentos)[0]->valorLiquidado(), 50);
}

// Pays 10 in cash each time and checks whether the sale receives it.
TEST(RateioPagamentoOperacoesTest, WhenTheSaleIsAnOperation) {
    struct Caso {
        const char* nome;
        double valorLiquido;
        bool temItem;
        double taxasServico;
        double esperadoVenda;
    };
    // The fully discounted sale has value 0 yet takes the 10 because it has an item. With only a
    // delivery fee there is no destination, so the cash gets no share at all.
    const Caso casos[] = {
        {"fully discounted items", 0, true, 0, 10},
        {"only a service fee", 5, false, 5, 10},
        {"only a delivery fee", 7, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Venda v;
        v.valorLiquido = c.valorLiquido;
        v.temItem = c.temItem;
        v.taxasServico = c.taxasServico;
        const auto dinheiro = v.pagar(F::dinheiro, 10);
        v.calcular();
        esperar(dinheiro, {c.esperadoVenda, 0, 0});
        // No sale entry may remain: it is either never created, for a value of 0, or removed for
        // lack of a share.
        EXPECT_EQ(v.entrada(F::venda), nullptr);
    }
}

// Runs twice on the same payments, raising the sale from 80 to 90 in between.
TEST(RateioPagamentoOperacoesTest, AnEarlierRunsEntryKeepsItsAmountAndStaysWhileUsed) {
    Venda v;
    v.valorLiquido = 80;
    v.devolucoes = 50;
    v.pagar(F::dinheiro, 30);
    v.calcular();
    v.valorLiquido = 90;
    v.calcular();
    EXPECT_EQ(v.entrada(F::venda)->valor(), 80) << "an existing operation entry is not refreshed";
    // Cash plus the sale and return entries: the second run reuses both instead of adding another
    // pair.
    EXPECT_EQ(v.pagamento.getPagamentos().size(), 3);
}

// The stored entry already has the sale's method, so no new one is created. It gets no share, but
// is marked as deleted and stays in the list instead of vanishing.
TEST(RateioPagamentoOperacoesTest, AStoredOperationEntryLeftEmptyIsSoftDeleted) {
    ManualClock clock;
    Venda v;
    v.valorLiquido = 100;
    VendaFormaPagamentoStore::Campos campos;
    campos.formaPagamento = F::venda;
    campos.valor = 100;
    // A share left by an earlier run; unless it were zeroed first, the entry would look used and
    // be kept.
    campos.valorVenda = 3;
    campos.base = BaseStoreFields(QString(), clock.now().addDays(-1));
    const auto antiga = std::make_shared<VendaFormaPagamentoStore>(campos);
    v.pagamento.adicionarPagamento(antiga);
    v.pagar(F::pix, 100);
    v.calcular();
    EXPECT_EQ(v.pagamento.getPagamentos().size(), 2);
    EXPECT_TRUE(antiga->deletado());
    EXPECT_TRUE(antiga->pagamentoCanceladoPeloUsuario());
    EXPECT_EQ(antiga->valorVenda(), 0) << "the run starts from zero";
}

// The settled 4 must survive, because calcular returns before it resets the instalments.
TEST(RateioPagamentoOperacoesTest, NothingHappensWithoutAPaymentSet) {
    Venda v;
    v.valorLiquido = 10;
    v.recebimentos = RecebimentosStores{parcelaRecebimento(5)};
    (*v.recebimentos)[0]->setValorLiquidado(4);
    v.calcular(false);
    EXPECT_EQ((*v.recebimentos)[0]->valorLiquidado(), 4);
}

TEST(RateioPagamentoOperacoesTest, PaymentsAreDrawnOnInTheirMethodsOrder) {
    // An instalment of 20 takes from the first sources in order: credit, then the cards as
    // they stand, then cash, PIX and others; the sale gets what is left.
    Venda v;
    v.valorLiquido = 55;
    v.recebimentos = RecebimentosStores{parcelaRecebimento(20)};
    const auto outros = v.pagar(F::outros, 5);
    const auto pix = v.pagar(F::pix, 10);
    const auto dinheiro = v.pagar(F::dinheiro, 10);
    const auto debito = v.pagar(F::cartaoDebito, 10);
    // Added after the debit card, so it is drawn on second: 5 of deferred credit and 10 of debit
    // leave 5 of the instalment for it, and its other 10 go to the sale.
    const auto credito = v.pagar(F::cartaoCredito, 15);
    const auto crediario = v.pagar(F::crediario, 5);
    v.calcular();
    esperar(crediario, {0, 5, 0});
    esperar(debito, {0, 10, 0});
    esperar(credito, {10, 5, 0});
    esperar(dinheiro, {10, 0, 0});
    esperar(pix, {10, 0, 0});
    esperar(outros, {5, 0, 0});
    // The debit's 10 and the credit card's 5.
    EXPECT_EQ((*v.recebimentos)[0]->valorLiquidado(), 15) << "the deferred 5 settles nothing";
}

}  // namespace
