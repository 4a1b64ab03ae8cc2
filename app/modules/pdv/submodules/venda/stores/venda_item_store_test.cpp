/*
 * Checks sale lines and composed lines through their public methods: pricing, division into
 * shares, payment, cloning and the trip to a record and back. Most expectations are money values
 * rounded to cents, so the case tables hold inputs chosen to land on or near a rounding boundary.
 * Shares and add-ons are compared both by pointer and by id, because a clone must be a different
 * object that keeps the same id. A share or add-on with a deletion date stays in the full list but
 * drops out of the live one, and several tests count both lists.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "pkg_utils/extensions/double_extension.h"

namespace venda_item_store_test {

using VendaItensFixture::complemento;
using VendaItensFixture::linha;

// `toDto` needs the sale-level amounts; this all-zero value serves the tests that look at other
// parts of the record.
const RateioVenda semRateio(0, 0, 0, 0);

std::shared_ptr<VendaItemPagamentoParcelaStore> parcelaNova() {
    const VendaItemPagamentoParcelaStore::Campos campos;
    return std::make_shared<VendaItemPagamentoParcelaStore>(campos);
}

TEST(VendaItemStoreTest, ValuesOfALine) {
    struct Case {
        double valorUnitario, qtd, complementoUnitario, desconto, comissao;
        double bruto, complementos, descontoReais, liquido, comissaoReais;
    };
    // The order of calculation shows in the sixth row: 100 × 2 = 200 gross, 5 × 2 = 10 of add-ons,
    // 10 % of 210 = 21 off, 189 net, and 5 % of that net = 9.45 commission. 0.125 is exact in
    // binary, so it is a true tie and goes to 0.13, whereas 1.005 is stored slightly below its
    // written value and goes down to 1.00.
    const Case cases[] = {
        {0.125, 1, 0, 0, 0, 0.13, 0, 0, 0.13, 0},       // half away from zero
        {-0.125, 1, 0, 0, 0, -0.13, 0, 0, -0.13, 0},
        {1.005, 1, 0, 0, 0, 1.0, 0, 0, 1.0, 0},          // 100.49999… cents in binary
        {2.25, 0.5, 0, 0, 0, 1.13, 0, 0, 1.13, 0},
        {10, 0, 5, 10, 0, 0, 0, 0, 0, 0},
        {100, 2, 5, 10, 5, 200, 10, 21, 189, 9.45},       // the discount covers the add-ons
        {10, 2, 2.5, 10, 0, 20, 5, 2.5, 22.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valorUnitario);
        // A 0 in the add-on column gives a line with no add-on at all, not one with a free add-on.
        auto item = linha(c.valorUnitario, c.qtd, c.desconto,
                          c.complementoUnitario ? VendaItemComplementoItemStores{complemento("Extra", c.complementoUnitario)}
                                                : VendaItemComplementoItemStores{});
        item->setComissaoPercentual(c.comissao);
        EXPECT_DOUBLE_EQ(item->valorTotalBruto(), c.bruto);
        EXPECT_DOUBLE_EQ(item->valorComplementosTotal(), c.complementos);
        EXPECT_DOUBLE_EQ(item->descontoReais(), c.descontoReais);
        EXPECT_DOUBLE_EQ(item->valorTotalLiquido(), c.liquido);
        EXPECT_DOUBLE_EQ(item->comissaoReais(), c.comissaoReais);
        EXPECT_EQ(item->temDesconto(), c.desconto > 0);
    }
}

TEST(VendaItemStoreTest, AddOnsPricedAndShown) {
    const auto apagado = complemento("Antigo", 9, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    // The six add-ons cover the ways one can count: two priced and selected, one not selected, one
    // priced 0, one without a price and one deleted.
    auto item = linha(10, 2, 0,
                      {complemento("Bacon", 1.5), complemento("Queijo", 2.25), complemento("Ovo", 4, {}, false),
                       complemento("Sem cebola", 0), complemento("Guardanapo", std::nullopt), apagado});
    // 1.5 + 2.25 = 3.75. The free and the unpriced add-on bring 0, and the unselected 4 and the
    // deleted 9 stay out. Times the quantity 2 this makes the 7.5 below.
    EXPECT_DOUBLE_EQ(item->valorComplementosProdutoUnitario(), 3.75);
    EXPECT_DOUBLE_EQ(item->valorComplementosTotal(), 7.5);
    // The currency text has a non-breaking space between the symbol and the amount; with a plain
    // space the comparison would fail although both look the same on screen.
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(item->itensComplementosComValoresCalculadosDisplay(),
              "*Bacon R$" + nbsp + "3,00, *Queijo R$" + nbsp + "4,50, *Sem cebola, *Guardanapo");
    // Being live does not depend on selection: the unselected add-on is still among the five, and
    // only the deleted one is missing.
    EXPECT_EQ(item->complementoItens().size(), 5);
    EXPECT_EQ(item->complementoItensAll().size(), 6);
    // The deleted add-on still travels with the record, so its row is deleted too.
    EXPECT_EQ(item->toDto(semRateio).vendaItemComplementoItems.size(), 6);
    // Index 4 is the add-on without a price, which the record carries as 0.
    EXPECT_DOUBLE_EQ(item->toDto(semRateio).vendaItemComplementoItems[4].preco, 0);
    item->dispose();
    EXPECT_TRUE(item->complementoItensAll().isEmpty());
}

TEST(VendaItemStoreTest, SetQtdFollowsASingleUnpaidShare) {
    struct Case {
        const char* name;
        int parcelas;
        bool pago;
        bool segue;
    };
    // The single unpaid share is the one case that follows the line. A paid share must keep what
    // was paid for, and with two shares there is no single one to take the new quantity.
    const Case cases[] = {{"one unpaid share", 1, false, true}, {"one paid share", 1, true, false},
                          {"two shares", 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = linha(10, 1);
        item->dividirEmParcelas(c.parcelas, 2);
        item->parcelas().first()->setPago(c.pago);
        const double antes = item->parcelas().first()->valor();
        // The spy starts after the division and the payment mark, so it counts just what `setQtd`
        // emits: one signal, even when the share is updated as well.
        QSignalSpy avisos(item.get(), &ObservableStore::changed);
        item->setQtd(3);
        EXPECT_DOUBLE_EQ(item->qtd(), 3);
        EXPECT_EQ(avisos.count(), 1);
        // A share that does not follow keeps its part of the old quantity 1: 1 for the single paid
        // share, 0.5 for each of two. One that follows takes 3 and 3 × 10 = 30.
        EXPECT_DOUBLE_EQ(item->parcelas().first()->quantidade(), c.segue ? 3 : 1.0 / c.parcelas);
        EXPECT_DOUBLE_EQ(item->parcelas().first()->valor(), c.segue ? 30 : antes);
    }
    auto item = linha(10, 1);
    item->dividirEmParcelas(1, 2);
    // The missing quantity counts 0 and reaches the share too, which ends with quantity 0 and
    // value 0.
    item->setQtd(std::nullopt);
    EXPECT_DOUBLE_EQ(item->qtd(), 0);
    EXPECT_DOUBLE_EQ(item->parcelas().first()->quantidade(), 0);
    EXPECT_DOUBLE_EQ(item->parcelas().first()->valor(), 0);
}

TEST(VendaItemStoreTest, EqualWritesNotifyNobody) {
    auto item = linha(10, 1);
    QSignalSpy avisos(item.get(), &ObservableStore::changed);
    item->setValorUnitario(10);
    item->setQtd(1);
    // This first call moves the unit to 2 decimals and gives the one expected signal. The second
    // finds 2 already there and stays silent, like the two writes of unchanged values above.
    item->setCasasDecimaisUnidade();
    item->setCasasDecimaisUnidade();
    EXPECT_EQ(avisos.count(), 1);
    EXPECT_EQ(item->casasDecimaisUnidade(), 2);
}

TEST(VendaItemPagamentoParcelaTest, DivisionOfALine) {
    struct Case {
        double qtd, liquido;
        int n, casas;
        QList<double> quantidades, valores;
    };
    // Each share but the last takes the rounded equal part and the last takes what is left, so the
    // values add up to the line's net. For 20 in three: 6.67 + 6.67 leaves 6.66. For 0.01 in two:
    // 0.005 rounds up to 0.01 and leaves 0. For 0.755, the net is first rounded to 0.76, which
    // gives 0.38 twice.
    const Case cases[] = {
        {1, 10, 3, 2, {0.33, 0.33, 0.34}, {3.33, 3.33, 3.34}},
        {3, 20, 3, 2, {1, 1, 1}, {6.67, 6.67, 6.66}},  // the last share may be the smaller
        {1, 0.05, 3, 2, {0.33, 0.33, 0.34}, {0.02, 0.02, 0.01}},
        {1, 0.01, 2, 2, {0.5, 0.5}, {0.01, 0}},
        {0.755, 0.755, 2, 3, {0.378, 0.377}, {0.38, 0.38}},
        {0.755, 0.755, 2, 0, {0.38, 0.38}, {0.38, 0.38}},  // never fewer than 2 decimals
        {2, 7, 1, 2, {2}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liquido);
        // The unit price is worked back from the wanted net. The assertion after it stops the test
        // if the line does not reach that net, since the share values expected below would then
        // mean nothing.
        auto item = linha(c.liquido / c.qtd, c.qtd);
        ASSERT_DOUBLE_EQ(item->valorTotalLiquido(), DoubleExtension::toRound(c.liquido, 2));
        item->dividirEmParcelas(c.n, c.casas);
        // A fatal check, because the loop below indexes the shares up to `n`.
        ASSERT_EQ(item->parcelas().size(), c.n);
        for (int i = 0; i < c.n; ++i) {
            const auto& parcela = item->parcelas()[i];
            EXPECT_DOUBLE_EQ(parcela->quantidade(), c.quantidades[i]);
            EXPECT_DOUBLE_EQ(parcela->valor(), c.valores[i]);
            // A share of a plain line carries the line's id and leaves the composed line's id
            // null; a share of a composed line does the reverse.
            EXPECT_EQ(parcela->idVendaItem(), item->base().id);
            EXPECT_TRUE(parcela->idVendaItemComposicao().isNull());
            EXPECT_FALSE(parcela->pago() || parcela->selecionado());
        }
        // A single share covers the whole line and does not count as a division.
        EXPECT_EQ(item->dividido(), c.n > 1);
    }
}

TEST(VendaItemPagamentoParcelaTest, RefusedDivisionsKeepTheShares) {
    auto item = linha(10, 1);
    item->dividirEmParcelas(2, 2);
    // This copies the list of pointers, not the shares. The comparison at the end therefore proves
    // that the very same share objects are still there in the same order.
    const auto antes = item->parcelas();
    try {
        item->dividirEmParcelas(0, 2);
        // Reached when nothing was thrown; without it a division that was wrongly accepted would
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "O número de parcelas deve ser maior que 1.");
    }
    // One paid share out of two is enough to block a new division.
    item->parcelas().first()->setPago(true);
    try {
        item->dividirEmParcelas(3, 2);
        ADD_FAILURE();
    } catch (const PagamentoItemException& e) {
        EXPECT_EQ(e.message(), "Já existem pagamentos para este produto. Remova os pagamentos para poder alterar a "
                               "divisão do produto.");
    }
    EXPECT_EQ(item->parcelas(), antes);
    EXPECT_FALSE(item->podeAlterarDivisao());
}

TEST(VendaItemPagamentoParcelaTest, ANewDivisionSoftDeletesTheStoredShares) {
    auto item = linha(10, 1);
    item->dividirEmParcelas(2, 2);
    item->dividirEmParcelas(3, 2);
    EXPECT_EQ(item->parcelas().size(), 3);  // never stored: simply gone

    // The creation date is what makes a share count as stored. The first redivision had none and
    // simply dropped the two old shares; from here on the three must be kept and marked deleted.
    for (const auto& parcela : item->parcelas()) parcela->base.dataHoraCriado = QDateTime(QDate(2026, 1, 1), QTime());
    item->dividirEmParcelas(2, 2);
    // Three old shares, soft-deleted and first in the list, plus two new ones.
    ASSERT_EQ(item->parcelas().size(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(item->parcelas()[i]->base.isDeleted());
    EXPECT_EQ(item->parcelasNaoDeletadas().size(), 2);
    // The record carries the soft-deleted shares as well, so their deletion goes along with it.
    EXPECT_EQ(item->toDto(semRateio).vendaItemPagamentoParcelas.size(), 5);

    // Selection, payment and totals look at the live shares only.
    for (const auto& parcela : item->parcelas()) parcela->setSelecionado(true);
    EXPECT_DOUBLE_EQ(item->totalSelecionado(), 10);
    item->marcarParcelasSelecionadasComoPagas(QStringLiteral("pag"));
    EXPECT_TRUE(item->todasParcelasPagas());
    EXPECT_DOUBLE_EQ(item->totalPago(), 10);
    for (const auto& parcela : item->parcelasNaoDeletadas()) {
        // Marking a share as paid also clears its selection, so it is not counted again in the
        // next payment.
        EXPECT_FALSE(parcela->selecionado());
        EXPECT_EQ(parcela->idVendaFormaPagamento(), "pag");
    }
    // The first in the full list is one of the old shares, which the payment passed over.
    EXPECT_FALSE(item->parcelas().first()->pago());
    EXPECT_TRUE(item->possuiEssaFormaDePagamento(QStringLiteral("pag")));
    EXPECT_FALSE(item->possuiEssaFormaDePagamento(QStringLiteral("outro")));
}

TEST(VendaItemPagamentoParcelaTest, APaidShareCannotBeSelected) {
    // The pointer is kept in a variable because the reference below points into the store it owns;
    // a temporary would be gone after that statement.
    const auto parcelaPaga = parcelaNova();
    auto& parcela = *parcelaPaga;
    parcela.setPago(true);
    parcela.setSelecionado(true);
    EXPECT_FALSE(parcela.selecionado());
    const auto parcelaSelecionada = parcelaNova();
    auto& selecionada = *parcelaSelecionada;
    selecionada.setSelecionado(true);
    selecionada.setPago(true);
    // Deselecting goes through on a paid share; it is selecting one that is refused.
    selecionada.setSelecionado(false);
    EXPECT_FALSE(selecionada.selecionado());
}

// A composed line of `sabores` members priced (valorUnitario, qtd) each.
struct Composto {
    VendaItemStores membros;
    std::shared_ptr<VendaItemComposicaoStore> composicao;

    // Members and composed line are tied together in two steps, since the pointer back can be set
    // only once the composed line exists. Without it a member would divide, pay and clone as a
    // plain line.
    Composto(QList<std::pair<double, double>> sabores, double qtd, EnumTipoProdutoComposicao tipo) {
        VendaItemComposicaoStore::Campos campos;
        campos.qtd = qtd;
        campos.tipoProdutoComposicao = tipo;
        campos.idProduto = QStringLiteral("pizza");
        for (const auto& [valor, quantidade] : sabores) membros.append(linha(valor, quantidade));
        // The list is copied, so `membros` still reaches the original members after a test
        // replaces one inside the composed line.
        campos.itens = membros;
        composicao = std::make_shared<VendaItemComposicaoStore>(std::move(campos));
        for (const auto& membro : membros) membro->composicao = composicao;
    }
};

TEST(VendaItemComposicaoStoreTest, ValuesOfAComposedLine) {
    struct Case {
        const char* name;
        QList<std::pair<double, double>> sabores;
        double qtd, desconto;
        double valorUnitario, bruto, liquido, descontoPercentual, paraPagamento;
    };
    // The unit price is the sum of each member's price times its quantity: 40 × 0.5 + 50 × 0.5 =
    // 45. With 10 % off, the net is the sum of the members' own nets: 18 + 22.5 = 40.5. The gross
    // multiplies the unit price by the composed line's quantity, so 29.99 taken twice gives 59.98.
    const Case cases[] = {
        {"two flavours", {{15, 1}, {14.99, 1}}, 1, 0, 29.99, 29.99, 29.99, 0, 29.99},
        {"the whole twice", {{15, 1}, {14.99, 1}}, 2, 0, 29.99, 59.98, 29.99, 0, 59.98},
        {"half and half", {{40, 0.5}, {50, 0.5}}, 1, 0, 45, 45, 45, 0, 45},
        {"half and half at 10 %", {{40, 0.5}, {50, 0.5}}, 1, 10, 45, 45, 40.5, 10, 45},
        {"two whole parts at 10 %", {{10, 1}, {10, 1}}, 2, 10, 20, 40, 18, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Composto composto(c.sabores, c.qtd, EnumTipoProdutoComposicao::multissabor);
        composto.composicao->setDescontoPercentual(c.desconto);
        EXPECT_DOUBLE_EQ(composto.composicao->valorUnitario(), c.valorUnitario);
        EXPECT_DOUBLE_EQ(composto.composicao->preco.valorTotalBruto(), c.bruto);
        EXPECT_DOUBLE_EQ(composto.composicao->valorTotalLiquido(), c.liquido);
        EXPECT_DOUBLE_EQ(composto.composicao->descontoPercentual(), c.descontoPercentual);
        EXPECT_EQ(composto.composicao->temDesconto(), c.descontoPercentual > 0);
        EXPECT_DOUBLE_EQ(composto.composicao->valorTotalParaPagamento(), c.paraPagamento);
        EXPECT_DOUBLE_EQ(composto.composicao->toDto(semRateio).valorTotalBruto, c.bruto);
    }
}

TEST(VendaItemComposicaoStoreTest, CancelledByItsFirstMemberAndItsAddOns) {
    for (auto tipo : {EnumTipoProdutoComposicao::multissabor, EnumTipoProdutoComposicao::normal}) {
        Composto composto({{40, 0.5}, {50, 0.5}}, 1, tipo);
        for (const auto& membro : composto.membros) membro->setComplementoItens({complemento("Borda", 3)});
        const bool multissabor = tipo == EnumTipoProdutoComposicao::multissabor;
        // Both members carry the same add-on at 3. A multi-flavour line counts it once, for 3,
        // while a normal composition adds up its members, for 6.
        EXPECT_EQ(composto.composicao->complementosItens().size(), multissabor ? 1 : 2);
        EXPECT_DOUBLE_EQ(composto.composicao->valorComplementosProdutoUnitario(), multissabor ? 3 : 6);
        // Cancelling the second member alone changes nothing; the composed line follows its first
        // member.
        composto.membros[1]->setCancelado(true);
        EXPECT_FALSE(composto.composicao->cancelado());
        composto.membros[0]->setCancelado(true);
        EXPECT_TRUE(composto.composicao->cancelado());
    }
    VendaItemComposicaoDto dto;
    dto.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    // A record with no members yet must give an empty list, although a multi-flavour one takes its
    // add-ons from a single member.
    EXPECT_TRUE(dto.complementosItens().isEmpty());
    VendaItemDto sabor;
    sabor.vendaItemComplementoItems = {VendaItemComplementoItemDto(), VendaItemComplementoItemDto()};
    // Two members with two add-ons each: 2 for the multi-flavour record, 4 for the normal one.
    dto.itens = {sabor, sabor};
    EXPECT_EQ(dto.complementosItens().size(), 2);
    dto.tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;
    EXPECT_EQ(dto.complementosItens().size(), 4);
}

TEST(VendaItemComposicaoStoreTest, DividingAMemberDividesItsComposedLine) {
    Composto composto({{40, 0.5}, {50, 0.5}}, 1, EnumTipoProdutoComposicao::multissabor);
    // The call on a member is passed to the composed line, so the member's own list stays empty
    // and the shares split the whole: quantity 1 / 2 = 0.5 and value 45 / 2 = 22.5.
    composto.membros[1]->dividirEmParcelas(2, 3);
    EXPECT_TRUE(composto.membros[1]->parcelas().isEmpty());
    const auto parcelas = composto.composicao->parcelas();
    ASSERT_EQ(parcelas.size(), 2);
    for (const auto& parcela : parcelas) {
        EXPECT_EQ(parcela->idVendaItemComposicao(), composto.composicao->base.id);
        EXPECT_TRUE(parcela->idVendaItem().isNull());
        EXPECT_DOUBLE_EQ(parcela->quantidade(), 0.5);
        EXPECT_DOUBLE_EQ(parcela->valor(), 22.5);
    }
    // The list is a copy but its pointers lead to the real shares, so the payment is seen by the
    // composed line and through it by the first member, which did not start the division.
    parcelas[0]->setPago(true);
    EXPECT_TRUE(composto.membros[0]->temPagamentoVinculado());
    EXPECT_THROW(composto.membros[0]->dividirEmParcelas(3, 2), PagamentoItemException);
    parcelas[0]->setIdVendaFormaPagamento(QStringLiteral("pag"));
    EXPECT_TRUE(composto.membros[0]->possuiEssaFormaDePagamento(QStringLiteral("pag")));
}

TEST(VendaItemComposicaoStoreTest, AllPaidLooksAtTheLiveSharesOnly) {
    Composto composto({{40, 0.5}, {50, 0.5}}, 1, EnumTipoProdutoComposicao::multissabor);
    composto.composicao->dividirEmParcelas(2);
    for (const auto& parcela : composto.composicao->parcelas())
        parcela->base.dataHoraCriado = QDateTime(QDate(2026, 1, 1), QTime());
    composto.composicao->dividirEmParcelas(1);
    // The two dated shares remain as soft-deleted, followed by the single live one.
    ASSERT_EQ(composto.composicao->parcelas().size(), 3);
    EXPECT_FALSE(composto.composicao->todasParcelasPagas());
    composto.composicao->parcelasNaoDeletadas().first()->setSelecionado(true);
    composto.composicao->marcarParcelasSelecionadasComoPagas(QStringLiteral("pag"));
    // The old division, unpaid and soft-deleted, no longer counts.
    EXPECT_TRUE(composto.composicao->todasParcelasPagas());
}

TEST(VendaItemStoreTest, CloneTakesItsPlaceInTheComposedLine) {
    Composto composto({{10, 1}, {20, 1}, {30, 1}}, 1, EnumTipoProdutoComposicao::normal);
    const auto segundo = composto.membros[1];
    segundo->setComplementoItens({complemento("Bacon", 2)});
    segundo->setParcelas({parcelaNova()});
    segundo->setMarcadoParaImpressaoCancelamento(true);
    segundo->transferencia = std::make_shared<VendaItemTransferenciaStore>();
    // Everything a copy must duplicate or drop was set beforehand: add-on, share, transfer data
    // and print mark.
    const auto copia = segundo->clone();

    const VendaItemStores membros = composto.composicao->itens();
    ASSERT_EQ(membros.size(), 3);
    // The copy replaces the original at its index, so the member count and order hold. The
    // original leaves the list but keeps its pointer to the composed line.
    EXPECT_EQ(membros[1], copia);
    EXPECT_EQ(copia->composicao, composto.composicao);
    EXPECT_EQ(segundo->composicao, composto.composicao);
    EXPECT_EQ(copia->base().id, segundo->base().id);
    EXPECT_FALSE(copia->marcadoParaImpressaoCancelamento());
    // A different object with the same id: changing the copy leaves the original's add-on alone,
    // yet both stand for the same stored row.
    EXPECT_NE(copia->complementoItensAll()[0], segundo->complementoItensAll()[0]);
    EXPECT_EQ(copia->complementoItensAll()[0]->base().id, segundo->complementoItensAll()[0]->base().id);
    EXPECT_NE(copia->parcelas()[0], segundo->parcelas()[0]);
    EXPECT_NE(copia->transferencia, segundo->transferencia);

    auto simples = linha(5);
    const auto copiaSimples = simples->clone();
    EXPECT_EQ(copiaSimples->composicao, nullptr);
    EXPECT_DOUBLE_EQ(copiaSimples->valorTotalLiquido(), 5);
}

TEST(VendaItemComposicaoStoreTest, CloneMovesTheMembersOver) {
    Composto composto({{40, 0.5}, {50, 0.5}}, 1, EnumTipoProdutoComposicao::multissabor);
    composto.composicao->dividirEmParcelas(2);
    const auto copia = composto.composicao->clone();
    EXPECT_EQ(copia->base.id, composto.composicao->base.id);
    // Unlike shares, members are not copied. The same objects go to the copy and their back
    // pointers are turned to it, so from then on a member divides and pays through the copy.
    EXPECT_EQ(copia->itens(), composto.membros);
    for (const auto& membro : composto.membros) EXPECT_EQ(membro->composicao, copia);
    ASSERT_EQ(copia->parcelas().size(), 2);
    EXPECT_NE(copia->parcelas()[0], composto.composicao->parcelas()[0]);
    EXPECT_EQ(copia->parcelas()[0]->base.id, composto.composicao->parcelas()[0]->base.id);
    EXPECT_DOUBLE_EQ(copia->parcelas()[0]->valor(), 22.5);
}

TEST(VendaItemComposicaoStoreTest, DistinctComposedLinesOfASale) {
    Composto a({{10, 0.5}, {20, 0.5}}, 1, EnumTipoProdutoComposicao::multissabor);
    Composto b({{30, 1}}, 1, EnumTipoProdutoComposicao::normal);
    a.membros[1]->setCancelado(true);
    // The members of the first composition are apart from each other and one is cancelled. Each
    // composition must still appear once, in the order its first member is met, and the plain
    // lines add nothing.
    const VendaItemStores itens = {linha(1), a.membros[0], b.membros[0], a.membros[1], linha(2)};
    EXPECT_EQ(VendaItemComposicaoStore::composicoesDe(itens),
              (QList<std::shared_ptr<VendaItemComposicaoStore>>{a.composicao, b.composicao}));
}

TEST(VendaItemStoreFactoryTest, RecordRoundTrip) {
    Composto composto({{40, 0.5}, {50, 0.5}}, 1, EnumTipoProdutoComposicao::multissabor);
    const auto item = composto.membros[0];
    item->idVenda = QStringLiteral("venda");
    item->setComplementoItens({complemento("Bacon", 2), complemento("Antigo", 1, QDateTime(QDate(2026, 2, 1), QTime()))});
    item->setOperador(OperadorSimple{QStringLiteral("op"), QStringLiteral("Ana")});
    item->setComissaoPercentual(3);
    item->setDescontoPercentual(10);
    item->setObservacao(QStringLiteral("sem sal"));
    item->setParcelas({parcelaNova(), parcelaNova()});
    item->codigoPedido = QStringLiteral("42");
    item->statusProducaoKds = 2;
    item->dataHoraFinalizadoPreparoKds = QDateTime(QDate(2026, 3, 1), QTime(12, 30));
    VendaItemTransferenciaStore transferencia({.idVendaOriginal = QStringLiteral("outra"),
                                               .qtd = 0.5,
                                               .operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos});
    // The transfer data above is a local object while the line needs a shared pointer; `clone`
    // supplies one.
    item->transferencia = transferencia.clone();
    item->setMarcadoParaImpressaoCancelamento(true);

    const VendaItemDto dto = item->toDto(RateioVenda(45, 4.5, 0, 0));
    EXPECT_EQ(dto.idVendaItemComposicao, composto.composicao->base.id);
    EXPECT_TRUE(dto.informadoDescontoPercentualOuReais);
    // The line nets 20 gross + 1 of add-on − 10 % = 18.90; the deleted add-on is not charged. The
    // sale-level discount is spread by net value, 4.5 / 45 = 10 %, so this line bears 1.89.
    EXPECT_DOUBLE_EQ(*dto.descontoReaisOperacao, DoubleExtension::toRound(4.5 / 45 * item->valorTotalLiquido(), 2));
    EXPECT_EQ(dto.operador->nome, "Ana");
    EXPECT_EQ(dto.vendaItemTransferencia->idVendaOriginal, "outra");
    EXPECT_EQ(dto.vendaItemTransferencia->operacao, EnumOperacaoTransferencia::finalizacaoAtendimentos);

    const auto outra = VendaItemComposicaoStoreFactory::fromDto(composto.composicao->toDto(semRateio));
    const auto lido = VendaItemStoreFactory::fromDto(dto, outra);
    // The composed line read from its record starts without members; reading the member's record
    // is what adds it, exactly once.
    EXPECT_EQ(outra->itens(), VendaItemStores{lido});
    EXPECT_EQ(lido->composicao, outra);
    EXPECT_EQ(lido->base().id, item->base().id);
    EXPECT_EQ(lido->idVenda, "venda");
    EXPECT_DOUBLE_EQ(lido->descontoPercentual(), 10);
    EXPECT_DOUBLE_EQ(lido->valorTotalLiquido(), item->valorTotalLiquido());
    EXPECT_DOUBLE_EQ(lido->comissaoReais(), item->comissaoReais());
    EXPECT_EQ(lido->complementoItensAll().size(), 2);
    // A deleted add-on comes back still deleted and still selected, so neither mark is lost on the
    // way.
    EXPECT_TRUE(lido->complementoItensAll()[1]->base().isDeleted());
    EXPECT_TRUE(lido->complementoItensAll()[1]->selecionado());
    EXPECT_EQ(lido->parcelas().size(), 2);
    EXPECT_EQ(lido->observacao(), "sem sal");
    EXPECT_EQ(lido->operador()->idOperador, "op");
    EXPECT_EQ(lido->codigoPedido, "42");
    EXPECT_EQ(lido->statusProducaoKds, 2);
    EXPECT_EQ(lido->dataHoraFinalizadoPreparoKds, item->dataHoraFinalizadoPreparoKds);
    EXPECT_TRUE(lido->marcadoParaImpressaoCancelamento());
    EXPECT_EQ(lido->transferencia, nullptr);  // the record's transfer data is not read back

    VendaItemDto semInformar = dto;
    semInformar.informadoDescontoPercentualOuReais = false;
    // A percentage is present but not marked as entered, so the line must read as having no
    // discount.
    semInformar.descontoPercentual = 15;
    semInformar.precoCustoUnitario = semInformar.outrosCustosUnitario = semInformar.margem = std::nullopt;
    // With blank base fields the line gets an id of its own, as checked below.
    semInformar.base = BaseDtoFields();
    const auto semDesconto = VendaItemStoreFactory::fromDto(semInformar);
    EXPECT_DOUBLE_EQ(semDesconto->descontoPercentual(), 0);
    EXPECT_DOUBLE_EQ(semDesconto->precoCustoUnitario() + semDesconto->outrosCustosUnitario() + semDesconto->margem(), 0);
    EXPECT_FALSE(semDesconto->base().id.isEmpty());
    // The record still names a composed line by id, but the link comes from the second argument
    // alone.
    EXPECT_EQ(semDesconto->composicao, nullptr);

    for (auto falta : {&VendaItemDto::idProduto, &VendaItemDto::descricao, &VendaItemDto::unidade}) {
        VendaItemDto incompleto = dto;
        // The value has to be a null string: an empty but non-null description or unit would be
        // accepted.
        incompleto.*falta = QString();
        EXPECT_THROW(VendaItemStoreFactory::fromDto(incompleto), AppException);
    }
}

TEST(VendaItemStoreFactoryTest, NewLineOfAProduct) {
    ProdutoDto produto;
    // The base fields are filled before their id is set, because `->` needs a value to be there.
    produto.base = BaseDtoFields();
    produto.base->id = QStringLiteral("prod");
    produto.descricao = QStringLiteral("Pizza");
    produto.prodUnidade.descricao = QStringLiteral("KG");
    produto.prodUnidade.numeroCasasDecimais = 3;
    produto.precoCusto = 10;
    produto.outrosCustos = 1;
    produto.margem = 50;
    produto.precoVenda = 33.9;
    PontoImpressaoConfigDto ponto;
    ponto.base.id = QStringLiteral("cozinha");
    produto.pontoImpressao = ponto;
    const auto item = VendaItemStoreFactory::novo(produto, QStringLiteral("venda"), 0.5, {complemento("Borda", 4)});
    EXPECT_EQ(item->idProduto, "prod");
    EXPECT_EQ(item->idVenda, "venda");
    EXPECT_EQ(item->descricaoUnidade(), "KG");
    EXPECT_EQ(item->casasDecimaisUnidade(), 3);
    EXPECT_DOUBLE_EQ(item->valorUnitario(), 33.9);
    EXPECT_DOUBLE_EQ(item->precoCustoUnitario(), 10);
    EXPECT_EQ(item->idPontoImpressaoConfig, "cozinha");
    EXPECT_EQ(item->complementoItensAll().size(), 1);
    EXPECT_FALSE(item->cancelado() || item->operador() || item->composicao);
    EXPECT_TRUE(item->parcelas().isEmpty());
    // 33.9 × 0.5 = 16.95 for the product plus 4 × 0.5 = 2 for the add-on: 18.95.
    EXPECT_DOUBLE_EQ(item->valorTotalLiquido(), DoubleExtension::toRound(33.9 * 0.5, 2) + 2);
}

}  // namespace venda_item_store_test
