/*
 * Checks the grouping on the local repositories with movements written by the database fixture.
 * The tests query day 3 through one helper, pick a group by its method and compare its lines as
 * short texts, so kind, value and order are checked together.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/services/totais_por_forma_pagamento_rel_service.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"

namespace totais_por_forma_pagamento_rel_service_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;
using T = TipoOperacaoFechamentoCaixaEnum;

class TotaisPorFormaPagamentoRelServiceTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    QList<TotalPorFormaPagamentoRelDto> totais(const QString& idDispositivo = {}) const {
        // Covers day 3 from midnight to 23:59; movements of day 2 fall outside. An empty device
        // leaves the device condition out.
        return servico.get(dia(3, 0), dia(3, 23, 59), idDispositivo);
    }
    // The reference points into the list passed in, so that list must outlive it: keep it in a
    // local, or use the result within the same expression. A method without a group throws, which
    // gtest reports as a failure.
    static const TotalPorFormaPagamentoRelDto& de(const QList<TotalPorFormaPagamentoRelDto>& totais, F forma) {
        for (const TotalPorFormaPagamentoRelDto& t : totais)
            if (t.formaPagamento == forma) return t;
        throw std::logic_error("forma ausente");
    }
    // Each line as "kind value".
    static QStringList linhas(const TotalPorFormaPagamentoRelDto& total) {
        // Values are written in Qt's short number form, so 80 gives "80" and 12.5 gives "12.5".
        QStringList textos;
        for (const FechamentoCaixaOperacaoItem& o : total.operacoes)
            textos << QStringLiteral("%1 %2").arg(TipoOperacaoFechamentoCaixaEnumExtension::descricao(o.tipoOperacao)).arg(o.valor);
        return textos;
    }

    // The order of the sources is the order expected of the lines within a group.
    TotaisPorFormaPagamentoRelService servico{{std::make_shared<SuprimentoRepositoryLocal>(),
                                               std::make_shared<SangriaRepositoryLocal>(),
                                               std::make_shared<VendaRepositoryLocal>()}};
};

TEST_F(TotaisPorFormaPagamentoRelServiceTest, WithoutMovementsEveryPaymentMethodIsAnEmptyGroupInTheEnumerationsOrder) {
    const QList<TotalPorFormaPagamentoRelDto> grupos = totais();
    QList<F> formas;
    for (const TotalPorFormaPagamentoRelDto& t : grupos) {
        formas << t.formaPagamento;
        EXPECT_TRUE(t.operacoes.isEmpty());
        EXPECT_EQ(t.valorTotal(), 0);
    }
    EXPECT_EQ(formas, (QList<F>{F::dinheiro, F::cartaoCredito, F::cartaoDebito, F::valeAlimentacao, F::valeRefeicao,
                                F::crediario, F::pix, F::outros}));
}

// A sale's change is a cash line of its own, negative; a withdrawal is negative too, and the
// lines of another day or device stay out.
TEST_F(TotaisPorFormaPagamentoRelServiceTest, TheCashGroupHoldsDepositsWithdrawalsPaymentsAndTheChangeGiven) {
    // The withdrawal of 5 belongs to device d2 and the sale of 999 to the day before; both must be
    // missing from the totals of d1.
    suprimento(80, dia(3, 8));
    sangria(-30, dia(3, 9));
    sangria(-5, dia(3, 9), QStringLiteral("d2"));
    venda("troco", F::dinheiro, 100, dia(3, 10), 50);
    venda("pix", F::pix, 12.5, dia(3, 11));
    venda("ontem", F::dinheiro, 999, dia(2, 11));
    const QList<TotalPorFormaPagamentoRelDto> grupos = totais(QStringLiteral("d1"));
    ASSERT_EQ(grupos.size(), 8);
    const TotalPorFormaPagamentoRelDto& dinheiro = de(grupos, F::dinheiro);
    // This local hides the fixture's venda() from here on, so the sales have to be recorded above
    // it.
    const QString venda = TipoOperacaoFechamentoCaixaEnumExtension::descricao(T::venda);
    EXPECT_EQ(linhas(dinheiro), (QStringList{TipoOperacaoFechamentoCaixaEnumExtension::descricao(T::suprimento) + " 80",
                                             TipoOperacaoFechamentoCaixaEnumExtension::descricao(T::sangria) + " -30",
                                             venda + " 100", venda + " -50"}));
    // 80 - 30 + 100 - 50 = 100. Without a device the 5 withdrawn on d2 counts as well, which gives
    // the 95 below.
    EXPECT_DOUBLE_EQ(dinheiro.valorTotal(), 100);
    EXPECT_EQ(linhas(de(grupos, F::pix)), (QStringList{venda + " 12.5"}));
    EXPECT_TRUE(de(grupos, F::cartaoDebito).operacoes.isEmpty());
    // Every device's lines without a device.
    EXPECT_DOUBLE_EQ(de(totais(), F::dinheiro).valorTotal(), 95);
}

}  // namespace totais_por_forma_pagamento_rel_service_test
