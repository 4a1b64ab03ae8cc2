/*
 * Builds small sales in memory, runs them through the grouping and checks how many lines come out,
 * what they add up to and in which order. The two helpers make lines that are equal unless a test
 * changes a field, so each expected split can be traced to that change. The first test covers the
 * matching rules, the second the sums and the third the order.
 */
#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"

#include <gtest/gtest.h>

namespace agrupar_itens_test {

VendaItemComplementoItemDto complemento(const char* idComplemento, const char* descricao) {
    VendaItemComplementoItemDto c;
    c.idComplemento = QString::fromLatin1(idComplemento);
    c.descricao = QString::fromUtf8(descricao);
    return c;
}

// All three totals are quantity times price, as for a line with no discount or fee: 2 at 5 gives
// 10 in each.
VendaItemDto item(const char* produto, const char* descricao, double qtd = 1, double preco = 10) {
    VendaItemDto i;
    i.idProduto = QString::fromLatin1(produto);
    i.descricao = QString::fromUtf8(descricao);
    i.qtd = qtd;
    i.valorUnitario = preco;
    i.valorTotalBruto = i.valorTotalLiquido = i.valorTotalOperacao = qtd * preco;
    return i;
}

TEST(AgruparItensTest, WhichLinesMerge) {
    struct Case {
        const char* name;
        std::function<void(VendaItemDto&)> changeSecond;
        int lines;
    };
    // The last case's lambda captures this by reference, so it must outlive the loop over the
    // cases.
    const VendaItemComplementoItemDto bacon = complemento("c1", "Bacon");
    const VendaItemComplementoItemDto ovo = complemento("c2", "Ovo");
    // Each case changes one field of the second line only. The identical pair is the baseline: it
    // shows that two untouched lines do merge, so a count of 2 comes from the changed field.
    const Case cases[] = {
        {"identical", [](VendaItemDto&) {}, 1},
        {"other remark", [](VendaItemDto& i) { i.observacao = QStringLiteral("sem cebola"); }, 2},
        {"other price", [](VendaItemDto& i) { i.valorUnitario = 11; }, 2},
        {"other discount", [](VendaItemDto& i) { i.descontoReais = 1; }, 2},
        {"cancelled", [](VendaItemDto& i) { i.cancelado = true; }, 2},
        {"weighed", [](VendaItemDto& i) { i.casasDecimaisUnidade = 3; }, 2},
        {"other product", [](VendaItemDto& i) { i.idProduto = QStringLiteral("p2"); }, 2},
        {"an add-on more", [&](VendaItemDto& i) { i.vendaItemComplementoItems = {bacon}; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VendaItemDto second = item("p1", "X-Burguer");
        c.changeSecond(second);
        EXPECT_EQ(AgruparItens::agruparItensVenda({item("p1", "X-Burguer"), second}).size(), c.lines);
    }
    // Same add-ons in another order still merge; same id with another description does not.
    VendaItemDto a = item("p1", "X"), b = item("p1", "X");
    a.vendaItemComplementoItems = {bacon, ovo};
    b.vendaItemComplementoItems = {ovo, bacon};
    EXPECT_EQ(AgruparItens::agruparItensVenda({a, b}).size(), 1);
    // Both lists still hold two add-ons, so the size check passes and the description alone has to
    // keep the lines apart.
    b.vendaItemComplementoItems = {ovo, complemento("c1", "Bacon extra")};
    EXPECT_EQ(AgruparItens::agruparItensVenda({a, b}).size(), 2);
}

TEST(AgruparItensTest, MergedLineSumsAndKeepsTheFirstLinesOtherFields) {
    // The totals start at 10 and 15, which gives the 25 expected below.
    VendaItemDto a = item("p1", "Refrigerante", 2, 5), b = item("p1", "Refrigerante", 3, 5);
    a.comissaoPercentual = b.comissaoPercentual = 5;
    a.comissaoReais = 0.5;
    b.comissaoReais = 0.75;
    // Each optional amount is set on one line only, to show that the empty side counts as 0
    // whichever line it is on.
    a.taxaServicoReaisOperacao = 1;
    b.descontoReaisOperacao = 0.2;
    a.valorTotalComplementos = 2;
    b.valorTotalComplementos = std::nullopt;
    a.base.id = QStringLiteral("primeiro");
    const QList<VendaItemDto> original = {a, b};
    const QList<VendaItemDto> result = AgruparItens::agruparItensVenda(original);
    // Stops the test here on a wrong count, before result[0] could read from an empty list.
    ASSERT_EQ(result.size(), 1);
    const VendaItemDto& r = result[0];
    EXPECT_EQ(r.qtd, 5);
    EXPECT_EQ(r.valorTotalBruto, 25);
    EXPECT_EQ(r.valorTotalLiquido, 25);
    EXPECT_EQ(r.valorTotalOperacao, 25);
    // 0.5, 0.75 and their sum are exact in binary, so plain equality works without a tolerance.
    EXPECT_EQ(r.comissaoReais, 1.25);
    // The percentage is a rate, so it is kept from the first line and not added up to 10.
    EXPECT_EQ(r.comissaoPercentual, 5);
    EXPECT_EQ(r.taxaServicoReaisOperacao, 1.0);
    EXPECT_EQ(r.descontoReaisOperacao, 0.2);
    // Neither line set this amount, yet the merged line holds 0 instead of an empty value.
    EXPECT_EQ(r.taxaEntregaReaisOperacao, 0.0);
    EXPECT_EQ(r.valorTotalComplementos, 2.0);
    EXPECT_EQ(r.base.id, QStringLiteral("primeiro"));
    EXPECT_EQ(original[0].qtd, 2);  // inputs untouched

    // Without add-ons total on the first line none appears after merging.
    VendaItemDto c = item("p1", "X"), d = item("p1", "X");
    // The 3 is on the second line only, and the first line's empty total decides the result.
    d.valorTotalComplementos = 3;
    EXPECT_FALSE(AgruparItens::agruparItensVenda({c, d})[0].valorTotalComplementos.has_value());
}

TEST(AgruparItensTest, CompositionsStayApartAndTheLinesKeepTheOrderOfTheSale) {
    // The halves are equal in every field, so only their composition id stops them from merging.
    VendaItemDto metade1 = item("p9", "Calabresa"), metade2 = item("p9", "Calabresa");
    metade1.idVendaItemComposicao = metade2.idVendaItemComposicao = QStringLiteral("comp1");
    // A merged line stays where its first item was, whatever the descriptions say.
    const QList<VendaItemDto> itens = {item("p1", "água"), metade1, item("p2", "Ábaco"), metade2, item("p1", "água"),
                                       item("p3", "Zebra"), item("p4", QByteArray().constData())};
    // Seven lines go in and six come out: the second "água" joins the one at position 0, and the
    // two halves keep their own places.
    const QList<VendaItemDto> result = AgruparItens::agruparItensVenda(itens);
    QStringList order;
    for (const VendaItemDto& i : result) order << i.descricao;
    // The last line's description is empty, and Qt treats a null QString as equal to an empty one.
    EXPECT_EQ(order, (QStringList{QStringLiteral("água"), QStringLiteral("Calabresa"), QStringLiteral("Ábaco"),
                                  QStringLiteral("Calabresa"), QStringLiteral("Zebra"), QString()}));
    // Both "água" lines have quantity 1, so 2 shows that the later one was added and not dropped.
    EXPECT_EQ(result.first().qtd, 2);
}

}  // namespace agrupar_itens_test
