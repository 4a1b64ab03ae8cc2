/*
 * Checks the bill-split selection against small sales built in memory. The helpers build shares,
 * lines, fees and a composed line around shared pointers, so a test can keep a share and read its
 * flags after the selection has changed it. The first test runs a table of amounts, the second
 * covers cancelled lines and an empty sale, and the third pays a selection and releases it again,
 * in that order, since the release looks for the payment id that paying wrote.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "app/modules/pdv/submodules/venda/utils/selecao_parcelas_venda.h"

namespace {

// The payment id defaults to a null string, the state a free share has and the one the release
// test expects to find again.
std::shared_ptr<VendaItemPagamentoParcelaStore> parcelaItem(double valor, bool selecionado = false, bool pago = false,
                                                        const QString& idPagamento = QString()) {
    VendaItemPagamentoParcelaStore::Campos campos;
    campos.valor = valor;
    campos.quantidade = 1;
    campos.selecionado = selecionado;
    campos.pago = pago;
    campos.idVendaFormaPagamento = idPagamento;
    return std::make_shared<VendaItemPagamentoParcelaStore>(std::move(campos));
}

std::shared_ptr<VendaItemStore> comParcelas(double valor, const VendaItemPagamentoParcelaStores& parcelas) {
    auto item = VendaItensFixture::linha(valor);
    item->setParcelas(parcelas);
    return item;
}

// The fee's own `selecionada` flag is fixed to true and is separate from `selecionado` on its
// shares, so a case chooses what is being paid through `parcelas` alone.
std::shared_ptr<VendaTaxaServicoStore> taxaComParcelas(const VendaItemPagamentoParcelaStores& parcelas,
                                            EnumTipoTaxaServico tipo = EnumTipoTaxaServico::valor) {
    VendaTaxaServicoStore::Campos campos;
    campos.tipo = tipo;
    campos.valor = 5;
    campos.selecionada = true;
    campos.parcelas = parcelas;
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}

// Two flavour lines of one composed line, which holds the shares.
VendaItemStores compostaDeDoisSabores(const VendaItemPagamentoParcelaStores& parcelas) {
    // The flavour lines get no shares of their own; their owner is the composed line, which is
    // what makes the counting of owners visible.
    const VendaItemStores sabores = {VendaItensFixture::linha(20, 0.5), VendaItensFixture::linha(40, 0.5)};
    VendaItemComposicaoStore::Campos campos;
    campos.qtd = 1;
    campos.itens = sabores;
    campos.parcelas = parcelas;
    const auto linhaComposta = std::make_shared<VendaItemComposicaoStore>(std::move(campos));
    // The back link has to be set after the composed line exists. `campos.itens` copied pointers,
    // so the lines the composed line holds are the same ones that receive the link here.
    for (const auto& s : sabores) s->composicao = linhaComposta;
    return sabores;
}

TEST(SelecaoParcelasVendaTest, SelectedValueAndProposedAmount) {
    struct Caso {
        const char* nome;
        VendaItemStores itens;
        VendaTaxaServicoStores taxas;
        // Inputs passed to the calls: the lines' net total, the percentage fees' total and the
        // amount still open.
        double liquidoItens, taxasPercentual, restante;
        bool selecionada;
        // Expected results: the selected lines with their part of the percentage fees, the
        // selected fee shares, and the amount proposed for payment.
        double itensSelecionados, taxasSelecionadas, proposto;
    };
    // Worked amounts: 40 selected of 100 net with 10 in percentage fees gives 40 + 10 * 40 / 100 =
    // 44. Selecting 50 gives 55, and a fee share of 5 brings the proposal to 60. The composed line
    // gives 30, where counting it per flavour would give 60. The paid share flagged selected still
    // answers true but is worth 0, so the proposal falls back to the open 105. With a net total of
    // 0 the result must be 0, not the NaN of a division by zero.
    const Caso casos[] = {
        {"nothing selected", {comParcelas(100, {parcelaItem(60), parcelaItem(40)})}, {}, 100, 10, 77.7, false, 0, 0, 77.7},
        {"a line share carries its part of the percentage fee",
         {comParcelas(100, {parcelaItem(60), parcelaItem(40, true)})}, {}, 100, 10, 110, true, 44, 0, 44},
        {"only a fee share", {comParcelas(100, {parcelaItem(100)})}, {taxaComParcelas({parcelaItem(5, true), parcelaItem(5)})}, 100, 0, 110,
         true, 0, 5, 5},
        {"a line and a fee share", {comParcelas(100, {parcelaItem(50, true), parcelaItem(50)})},
         {taxaComParcelas({parcelaItem(5, true), parcelaItem(5)})}, 100, 10, 120, true, 55, 5, 60},
        {"a composed line counts once", compostaDeDoisSabores({parcelaItem(30, true), parcelaItem(30)}), {}, 60, 0, 60, true, 30, 0, 30},
        {"a paid share still flagged selected", {comParcelas(100, {parcelaItem(100)})}, {taxaComParcelas({parcelaItem(5, true, true)})},
         100, 0, 105, true, 0, 0, 105},
        {"no lines to weigh the fee by", {}, {}, 0, 10, 0, false, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const SelecaoParcelasVenda s(c.itens, c.taxas);
        EXPECT_EQ(s.temParcelaSelecionada(), c.selecionada);
        EXPECT_EQ(s.valorTotalItensSelecionados(c.liquidoItens, c.taxasPercentual), c.itensSelecionados);
        EXPECT_EQ(s.totalSelecionadoPagamentoTaxaServico(), c.taxasSelecionadas);
        EXPECT_EQ(s.valorTotalItensMaisTaxasSelecionadas(c.liquidoItens, c.taxasPercentual, c.restante), c.proposto);
    }
}

TEST(SelecaoParcelasVendaTest, CancelledLinesAndPaidShares) {
    auto cancelada = comParcelas(10, {parcelaItem(10, false, true, QStringLiteral("pg"))});
    cancelada->setCancelado(true);
    auto selecionadaCancelada = comParcelas(10, {parcelaItem(10, true)});
    selecionadaCancelada->setCancelado(true);
    const VendaItemStores itens = {cancelada, selecionadaCancelada};
    // Both lines are cancelled, so the two answers below differ purely by the rule applied: paid
    // money still counts on a cancelled line, a pending selection does not.
    const SelecaoParcelasVenda s(itens, {});
    EXPECT_TRUE(s.possuiParcelaPaga()) << "a cancelled line's paid share counts";
    EXPECT_FALSE(s.temParcelaSelecionada()) << "a cancelled line's selection does not";

    const SelecaoParcelasVenda vazia({}, {});
    EXPECT_FALSE(vazia.temParcelaSelecionada());
    EXPECT_FALSE(vazia.possuiParcelaPaga());
    EXPECT_EQ(vazia.valorTotalItensTaxasServicoSelecionados(0, 0), 0);
}

TEST(SelecaoParcelasVendaTest, PayingAndReleasingTheSelection) {
    const auto linhaSelecionada = parcelaItem(40, true);
    const auto linhaLivre = parcelaItem(60);
    const auto compostaSelecionada = parcelaItem(30, true);
    const auto taxaSelecionada = parcelaItem(5, true);
    const auto outroPagamento = parcelaItem(5, false, true, QStringLiteral("outro"));
    VendaItemStores itens = {comParcelas(100, {linhaSelecionada, linhaLivre})};
    // The sale now has three lines but two owners of shares, because both flavour lines lead to
    // the same composed line.
    itens += compostaDeDoisSabores({compostaSelecionada, parcelaItem(30)});
    const VendaTaxaServicoStores taxas = {taxaComParcelas({taxaSelecionada, outroPagamento})};
    const SelecaoParcelasVenda s(itens, taxas);

    // `s` is const and was built before this call; it changes the shares through its pointers, so
    // the pointers kept above show the result.
    s.marcarParcelasSelecionadasComoPagas(QStringLiteral("pg"));
    for (const auto& p : {linhaSelecionada, compostaSelecionada, taxaSelecionada}) {
        EXPECT_TRUE(p->pago());
        EXPECT_FALSE(p->selecionado());
        EXPECT_EQ(p->idVendaFormaPagamento(), "pg");
    }
    EXPECT_FALSE(linhaLivre->pago());
    EXPECT_TRUE(s.possuiParcelaPaga());
    EXPECT_FALSE(s.temParcelaSelecionada());

    // Release goes by payment id, and it clears the id without bringing the earlier selection
    // back: the shares end up unpaid and unselected.
    s.desmarcarParcelas(QStringLiteral("pg"));
    for (const auto& p : {linhaSelecionada, compostaSelecionada, taxaSelecionada}) {
        EXPECT_FALSE(p->pago());
        EXPECT_FALSE(p->selecionado());
        EXPECT_TRUE(p->idVendaFormaPagamento().isNull());
    }
    EXPECT_TRUE(outroPagamento->pago()) << "another payment's shares stay paid";
    EXPECT_EQ(outroPagamento->idVendaFormaPagamento(), "outro");
}

}  // namespace
