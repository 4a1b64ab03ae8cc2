/*
 * Checks the sale's arithmetic on a bare owner that holds only the children PrecoVenda reads, so
 * no full sale store is needed. The tables fill a fresh Venda through a lambda and compare the
 * totals, or the per-line shares that registros() produces, with amounts worked out by hand. Other
 * tests cover the discount and fee helpers, the exclusion of cancelled lines, the sum of the
 * discount shares over many line counts and percentages, and the stored total of each kind of
 * service fee.
 */
#include "app/modules/pdv/submodules/venda/stores/preco_venda.h"
#include "pkg_utils/exceptions/app_exception.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/i_preco_venda_owner.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace preco_venda_test {

using VendaItensFixture::linha;

// The children a sale's totals are made of, without the sale store around them.
struct Venda : IPrecoVendaOwner {
    VendaItemStores itens_;
    VendaTaxaServicoStores taxas_;
    std::optional<double> taxaEntrega_;
    QList<double> recebimentos_;
    VendaItemDevolvidoStores devolvidos_;
    double descontoPercentual_ = 0;
    double valorPago_ = 0;
    // Holds a reference to this very object and reads it only when a total is asked for, so the
    // fields can be filled in later. A copied Venda would keep a preco that reads the original,
    // which is why the tests build each one in place.
    PrecoVenda preco{*this};

    const VendaItemStores& itens() const override { return itens_; }
    const VendaTaxaServicoStores& taxasServico() const override { return taxas_; }
    std::optional<double> valorTaxaEntrega() const override { return taxaEntrega_; }
    QList<double> valoresLiquidosRecebimentos() const override { return recebimentos_; }
    const VendaItemDevolvidoStores& itensDevolvidos() const override { return devolvidos_; }
    double descontoPercentual() const override { return descontoPercentual_; }
    double valorPago() const override { return valorPago_; }

    // The lines' records with their shares and the two remainder corrections, as the sale's
    // conversion makes them.
    QList<VendaItemDto> registros() const {
        // The shares are worked out from preco, so the sale must be fully set up before
        // registros() is called.
        const RateioVenda rateio(preco);
        QList<VendaItemDto> dtos;
        // Cancelled lines are converted too, so record i matches itens_[i].
        for (const auto& item : itens_) dtos.append(item->toDto(rateio));
        // Shares rounded line by line may miss the sale's total by some cents. These two steps
        // settle the difference for the discount and the delivery fee, and must run after all the
        // records exist because they choose among them.
        RateioVenda::tratarDiferencaRateioDesconto(dtos, preco.descontoReaisTotal());
        RateioVenda::tratarDiferencaRateioTaxa(dtos, preco.valorTotalTaxaEntrega());
        return dtos;
    }
};

std::shared_ptr<VendaTaxaServicoStore> taxa(EnumTipoTaxaServico tipo, double valor, bool selecionada = true) {
    VendaTaxaServicoStore::Campos campos;
    campos.tipo = tipo;
    campos.valor = valor;
    campos.selecionada = selecionada;
    campos.nome = QStringLiteral("Taxa");
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}

std::shared_ptr<VendaItemDevolvidoStore> devolvido(double precoVenda, double quantidade) {
    VendaItemDevolvidoStore::Campos campos;
    campos.precoVenda = precoVenda;
    campos.quantidade = quantidade;
    return std::make_shared<VendaItemDevolvidoStore>(std::move(campos));
}

TEST(PrecoUtilsTest, DiscountsAndThePercentageFeeCut) {
    EXPECT_DOUBLE_EQ(PrecoUtils::calcularDescontoReais(110, 5), 5.5);
    EXPECT_DOUBLE_EQ(PrecoUtils::calcularDescontoReais(100.5, 1), 1.0);  // 1.005 is below the half in binary
    // 100 / 30 is 3.3333…, kept to five decimals.
    EXPECT_DOUBLE_EQ(PrecoUtils::calcularDescontoPercentual(30, 1), 3.33333);
    EXPECT_DOUBLE_EQ(PrecoUtils::calcularDescontoPercentual(0, 1), 0);
    struct Case {
        double valor, percentual, corte;
    };
    // The cut drops whatever lies past the cents: 16.67 at 10 % is 1.667 and becomes 1.66. It goes
    // toward zero on negative values too, so -16.67 gives -1.66 and not -1.67.
    const Case cases[] = {
        {33.33, 10, 3.33}, {16.67, 10, 1.66}, {87.35, 10, 8.73},
        // Binary cuts would give 2.29 and 1.14: the cut is made on decimal cents.
        {23.00, 10, 2.30}, {11.50, 10, 1.15}, {26.79, 10, 2.67}, {0, 10, 0}, {-16.67, 10, -1.66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_DOUBLE_EQ(PrecoUtils::calcularCorteTaxaPercentual(c.valor, c.percentual), c.corte);
    }
}

// valorPago_ stays 0 except in the last case, so the expected change is elsewhere the total with
// its sign turned.
TEST(PrecoVendaTest, TotalsOfTheSale) {
    struct Case {
        const char* name;
        std::function<void(Venda&)> montar;
        double liquidoItens, taxasServico, taxas, desconto, total, troco;
    };
    const Case cases[] = {
        {"discount over the items", [](Venda& v) {
             v.itens_ = {linha(10), linha(20)};
             v.descontoPercentual_ = 10;
         }, 30, 0, 0, 3, 27, -27},
        {"the discount applies to the fee too", [](Venda& v) {
             // The base is 100 + 10 = 110, so 5 % takes 5.50 off; a discount on the items alone
             // would take 5.00.
             v.itens_ = {linha(100)};
             v.taxas_ = {taxa(EnumTipoTaxaServico::percentual, 10)};
             v.descontoPercentual_ = 5;
         }, 100, 10, 10, 5.5, 104.5, -104.5},
        {"each line's fee cut to cents", [](Venda& v) {
             // 3.33 + 1.66 = 4.99, one cent below 10 % of the 50.00 total.
             v.itens_ = {linha(33.33), linha(16.67)};
             v.taxas_ = {taxa(EnumTipoTaxaServico::percentual, 10)};
         }, 50, 4.99, 4.99, 0, 54.99, -54.99},
        {"fee cuts on decimal cents", [](Venda& v) {
             v.itens_ = {linha(23), linha(11.5)};
             v.taxas_ = {taxa(EnumTipoTaxaServico::percentual, 10)};
         }, 34.5, 3.45, 3.45, 0, 37.95, -37.95},
        {"fixed and unselected fees, delivery", [](Venda& v) {
             // The unselected percentage fee adds nothing: the fees are 5.00 fixed plus 7.50
             // delivery, 12.50 in all.
             v.itens_ = {linha(20)};
             v.taxas_ = {taxa(EnumTipoTaxaServico::valor, 5), taxa(EnumTipoTaxaServico::percentual, 10, false)};
             v.taxaEntrega_ = 7.5;
         }, 20, 5, 12.5, 0, 32.5, -32.5},
        {"every line cancelled", [](Venda& v) {
             // With no live line the percentage fee has nothing to be cut from, but the fixed 5.00
             // stays. The 10 % discount then applies to that fee alone: 5.00 − 0.50 = 4.50.
             v.itens_ = {linha(10), linha(20)};
             for (const auto& i : v.itens_) i->setCancelado(true);
             v.taxas_ = {taxa(EnumTipoTaxaServico::valor, 5), taxa(EnumTipoTaxaServico::percentual, 10)};
             v.descontoPercentual_ = 10;
         }, 0, 5, 5, 0.5, 4.5, -4.5},
        {"receipts without items", [](Venda& v) { v.recebimentos_ = {30, 20}; }, 0, 0, 0, 0, 50, -50},
        {"a return is credited", [](Venda& v) {
             // 3.333 × 3 is 9.999, credited as 10.00 against the 20.00 of the items.
             v.itens_ = {linha(20)};
             v.devolvidos_ = {devolvido(3.333, 3)};
         }, 20, 0, 0, 0, 10, -10},
        {"paid with change", [](Venda& v) {
             v.itens_ = {linha(10), linha(20)};
             v.descontoPercentual_ = 10;
             v.valorPago_ = 30;
         }, 30, 0, 0, 3, 27, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sale for each case keeps one case's lines, fees and discount out of the next.
        Venda venda;
        c.montar(venda);
        EXPECT_DOUBLE_EQ(venda.preco.valorTotalLiquidoItens(), c.liquidoItens);
        EXPECT_DOUBLE_EQ(venda.preco.valorTotalTaxasServico(), c.taxasServico);
        EXPECT_DOUBLE_EQ(venda.preco.valorTotalTaxas(), c.taxas);
        EXPECT_DOUBLE_EQ(venda.preco.descontoReaisTotal(), c.desconto);
        EXPECT_DOUBLE_EQ(venda.preco.valorTotal(), c.total);
        EXPECT_DOUBLE_EQ(venda.preco.valorTroco(), c.troco);
    }
}

TEST(PrecoVendaTest, SumsLeaveCancelledLinesOut) {
    Venda venda;
    // The live line has 20.00 gross and 2 × 1.50 = 3.00 of add-ons; its 10 % discount covers both,
    // 2.30, and leaves 20.70. The cancelled 5.00 must show up in none of the sums.
    venda.itens_ = {linha(10, 2, 10, {VendaItensFixture::complemento("Bacon", 1.5)}), linha(5)};
    venda.itens_[1]->setCancelado(true);
    EXPECT_EQ(venda.preco.itensNaoCancelados(), VendaItemStores{venda.itens_[0]});
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalBrutoItens(), 20);
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalComplementosItens(), 3);
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalDescontoReaisItens(), 2.3);
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalLiquidoItens(), 20.7);
    // Equal to the items' net because this sale has no fees and no global discount.
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalLiquido(), 20.7);
}

TEST(RateioVendaTest, SharesOfTheDiscountAndFeesPerLine) {
    struct Case {
        const char* name;
        std::function<void(Venda&)> montar;
        QList<double> desconto, taxaEntrega, taxaServico, operacao;
    };
    const Case cases[] = {
        {"proportional, no remainder", [](Venda& v) {
             v.itens_ = {linha(10), linha(20)};
             v.descontoPercentual_ = 10;
         }, {1, 2}, {0, 0}, {0, 0}, {9, 18}},
        {"one line of three hundred", [](Venda& v) {
             v.itens_ = {linha(100), linha(200)};
             v.descontoPercentual_ = 10;
         }, {10, 20}, {0, 0}, {0, 0}, {90, 180}},
        {"the discount remainder goes to the first largest line", [](Venda& v) {
             // 3.33333 % of 30.00 rounds to 1.00, while three shares of 0.33 make 0.99, so the
             // first line takes the missing cent. The operation totals stay at 10.00 − 0.33 = 9.67
             // on all three lines: they follow the shares as they were before the correction.
             v.itens_ = {linha(10), linha(10), linha(10)};
             v.descontoPercentual_ = 3.33333;
         }, {0.34, 0.33, 0.33}, {0, 0, 0}, {0, 0, 0}, {9.67, 9.67, 9.67}},
        // The remainder would take the first share below 0 under the binary rule; the line
        // gives up its share and the rest goes on, so nothing fails.
        {"a remainder larger than a cent", [](Venda& v) {
             // The discount on 10.00 is 0.01, but each line's 0.005 rounds up to 0.01. The shares
             // add up to 0.02, so one cent has to come back out of the first line.
             v.itens_ = {linha(5), linha(5)};
             v.descontoPercentual_ = 0.1;
         }, {0, 0.01}, {0, 0}, {0, 0}, {4.99, 4.99}},
        {"the delivery fee remainder", [](Venda& v) {
             // Three shares of 1.67 make 5.01, so the correction here takes a cent away instead of
             // adding one.
             v.itens_ = {linha(10), linha(10), linha(10)};
             v.taxaEntrega_ = 5;
         }, {0, 0, 0}, {1.66, 1.67, 1.67}, {0, 0, 0}, {11.67, 11.67, 11.67}},
        {"service fee shares are not corrected", [](Venda& v) {
             // The same split as the delivery fee, but the three shares keep 1.67 and add up to
             // 5.01 against a fee of 5.00.
             v.itens_ = {linha(10), linha(10), linha(10)};
             v.taxas_ = {taxa(EnumTipoTaxaServico::valor, 5)};
         }, {0, 0, 0}, {0, 0, 0}, {1.67, 1.67, 1.67}, {11.67, 11.67, 11.67}},
        {"every line cancelled", [](Venda& v) {
             // The sale still has a delivery fee of 5.00 and a discount of 0.50 on it, yet neither
             // may land on a cancelled line: the shares stay 0 and the operation totals keep the
             // lines' own 10.00 and 20.00.
             v.itens_ = {linha(10), linha(20)};
             for (const auto& i : v.itens_) i->setCancelado(true);
             v.descontoPercentual_ = 10;
             v.taxaEntrega_ = 5;
         }, {0, 0}, {0, 0}, {0, 0}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Venda venda;
        c.montar(venda);
        const QList<VendaItemDto> dtos = venda.registros();
        // Stops the test on a size mismatch, before the loop indexes the expected lists by record.
        ASSERT_EQ(dtos.size(), c.desconto.size());
        for (qsizetype i = 0; i < dtos.size(); ++i) {
            SCOPED_TRACE(i);
            // The shares are dereferenced without a check, so each record must carry them, those
            // of cancelled lines included.
            EXPECT_DOUBLE_EQ(*dtos[i].descontoReaisOperacao, c.desconto[i]);
            EXPECT_DOUBLE_EQ(*dtos[i].taxaEntregaReaisOperacao, c.taxaEntrega[i]);
            EXPECT_DOUBLE_EQ(*dtos[i].taxaServicoReaisOperacao, c.taxaServico[i]);
            EXPECT_DOUBLE_EQ(dtos[i].valorTotalOperacao, c.operacao[i]);
        }
    }
}

TEST(RateioVendaTest, TheDiscountSharesAlwaysAddUpAndStayPositive) {
    // Small discounts over many equal lines leave remainders of several cents.
    for (int linhas = 2; linhas <= 12; ++linhas) {
        for (double percentual : {0.01, 0.1, 0.33, 1.0, 3.33333, 7.5}) {
            SCOPED_TRACE(QStringLiteral("%1 lines at %2 %").arg(linhas).arg(percentual).toStdString());
            Venda venda;
            // Prices cycle through 1.99, 2.99 and 3.99. Twelve lines at 0.1 % show a large
            // remainder: the discount on 35.88 is 0.04, while each line's own part is below half a
            // cent and rounds to 0.00.
            for (int i = 0; i < linhas; ++i) venda.itens_.append(linha(1.99 + i % 3));
            venda.descontoPercentual_ = percentual;
            double soma = 0;
            for (const VendaItemDto& dto : venda.registros()) {
                EXPECT_GE(*dto.descontoReaisOperacao, 0);
                soma += *dto.descontoReaisOperacao;
            }
            // Compared with a tolerance because adding cents in binary drifts by tiny amounts;
            // 1e-9 is still far below a cent.
            EXPECT_NEAR(soma, venda.preco.descontoReaisTotal(), 1e-9);
        }
    }
}

TEST(VendaTaxaServicoStoreTest, AmountAndStoredTotal) {
    const auto percentual = taxa(EnumTipoTaxaServico::percentual, 10);
    // calcularValor does not round: 8.735 comes back whole, and a fixed fee returns its own value
    // whatever the base is.
    EXPECT_DOUBLE_EQ(percentual->calcularValor(87.35), 8.735);
    EXPECT_DOUBLE_EQ(percentual->calcularValor(0), 0);
    EXPECT_DOUBLE_EQ(taxa(EnumTipoTaxaServico::valor, 5)->calcularValor(123), 5);
    // A type outside the enumeration must throw instead of being priced as one of the known kinds.
    EXPECT_THROW(taxa(static_cast<EnumTipoTaxaServico>(3), 1)->calcularValor(1), AppException);

    // The stored total of a percentage fee is the sum of its cuts, what the sale charged:
    // 2.30 + 1.15 + 0.33, not round2(3.45 × 0.1 ...) nor the binary cuts.
    Venda venda;
    venda.itens_ = {linha(23), linha(11.5), linha(3.33)};
    venda.taxas_ = {percentual, taxa(EnumTipoTaxaServico::valor, 5)};
    EXPECT_DOUBLE_EQ(percentual->toDto(venda.preco).valorTotal, 3.78);
    EXPECT_DOUBLE_EQ(venda.taxas_[1]->toDto(venda.preco).valorTotal, 5);
    // What the two fees store, 3.78 and 5.00, must add up to the 8.78 the sale charges.
    EXPECT_DOUBLE_EQ(venda.preco.valorTotalTaxasServico(),
                     percentual->toDto(venda.preco).valorTotal + venda.taxas_[1]->toDto(venda.preco).valorTotal);
}

}  // namespace preco_venda_test
