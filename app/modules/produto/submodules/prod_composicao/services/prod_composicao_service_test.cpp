/*
 * Checks the pricing and the add-on gathering of multi-flavour lines against worked numbers. Small
 * builders make the flavour lines, the pricing rule and the add-on groups, and a fake add-on
 * service answers from a hash. Line products are named p0, p1 and so on by position: the gathering
 * test ties them to the rule's flavours by that id, and the total test uses it to see that the
 * order is kept.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_itens_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace prod_composicao_service_test {

// The subgroups' add-on groups as the add-on service would give them.
class ComplementosPorSubgrupo : public IProdComplementoService {
public:
    QHash<QString, QList<ProdComplementoDto>> grupos;
    QList<ProdComplementoDto> getByIdSubgrupo(const QString& idProdSubgrupo) const override {
        // A subgroup that was not filled in gets an empty list, as QHash::value returns a
        // default-built one.
        return grupos.value(idProdSubgrupo);
    }
    void removerTodosIdIFood(const std::optional<QStringList>&) const override {}
};

struct Sabor {
    double preco;
    // No value means a flavour without add-ons, which differs from one whose add-on costs 0.
    std::optional<double> complemento = std::nullopt;
};

ProdComposicaoService::Itens linhas(const QList<Sabor>& sabores) {
    ProdComposicaoService::Itens itens;
    for (qsizetype i = 0; i < sabores.size(); ++i) {
        VendaItemStore::Complementos complementos;
        if (sabores[i].complemento)
            complementos << VendaItensFixture::complemento("Borda", sabores[i].complemento);
        itens << VendaItensFixture::sabor(QStringLiteral("p%1").arg(i), sabores[i].preco, complementos);
    }
    return itens;
}

// Leaves the rule's flavour list empty: pricing does not read it, and the gathering test fills it
// in.
ProdMultissaborDto regra(EnumFormaCalculoMultissabor forma) {
    ProdMultissaborDto multissabor;
    multissabor.formaCalculoMultissabor = forma;
    return multissabor;
}

// Strips binary noise from sums such as 0.34 + 0.33 + 0.33 before they are compared.
double round2(double value) { return DoubleExtension::toRound(value, 2); }

const auto kProporcional = EnumFormaCalculoMultissabor::proporcional;
const auto kMaiorPreco = EnumFormaCalculoMultissabor::maiorPreco;

TEST(ProdComposicaoServiceTest, FlavoursShareTheQuantityAndAddUpToTheLine) {
    struct Case {
        const char* nome;
        EnumFormaCalculoMultissabor forma;
        QList<Sabor> sabores;
        // After pricing, in the list's new order.
        QList<double> precos;
        // The first one also holds what the cut shares leave of 1: 3 x 0.33 leaves 0.01, and 6 x
        // 0.16 leaves 0.04.
        QList<double> quantidades;
        // Gross line values: price times quantity, rounded to cents, without add-ons.
        QList<double> valores;
        QList<double> complementos;  // add-on totals, when the flavours carry one
    };
    // In the three-flavour case the average is 37, but 12.24 + 9.90 + 14.85 makes 36.99. That is
    // also the exact total for these quantities, so no price moves: balancing mends rounding
    // between lines, not the distance to the average.
    const Case cases[] = {
        {"two flavours", kProporcional, {{40}, {30}}, {40, 30}, {0.5, 0.5}, {20, 15}, {}},
        {"three flavours, one cent short of the average, nothing moved",
         kProporcional, {{30}, {36}, {45}}, {36, 30, 45}, {0.34, 0.33, 0.33}, {12.24, 9.9, 14.85}, {}},
        {"six flavours, closest to the average first, ties in order",
         kProporcional,
         {{20}, {25}, {30}, {35}, {40}, {45}},
         {30, 35, 25, 40, 20, 45},
         {0.2, 0.16, 0.16, 0.16, 0.16, 0.16},
         {6, 5.6, 4, 6.4, 3.2, 7.2},
         {}},
        {"dearest flavour prices all", kMaiorPreco, {{30}, {45}, {40}}, {45, 45, 45}, {0.34, 0.33, 0.33}, {15.3, 14.85, 14.85}, {}},
        {"a cent balanced onto the first flavour", kProporcional, {{10.01}, {10.01}, {10.01}}, {10.02, 10.01, 10.01},
         {0.34, 0.33, 0.33}, {3.41, 3.30, 3.30}, {}},
        {"the same under the dearest rule", kMaiorPreco, {{10.01}, {10.01}, {10.01}}, {10.02, 10.01, 10.01},
         {0.34, 0.33, 0.33}, {3.41, 3.30, 3.30}, {}},
        {"one add-on at full price, the last flavour's corrected",
         kProporcional,
         {{30, 7.99}, {36, 7.99}, {45, 7.99}},
         {36, 30, 45},
         {0.34, 0.33, 0.33},
         {12.24, 9.9, 14.85},
         {2.72, 2.64, 2.63}},
        {"a single flavour", kProporcional, {{25.5, 3}}, {25.5}, {1}, {25.5}, {3}},
    };
    ProdComposicaoService service(std::make_shared<ComplementosPorSubgrupo>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ProdComposicaoService::Itens itens = linhas(c.sabores);
        service.calcularValorQtdItensMultissabor(regra(c.forma), itens);
        ASSERT_EQ(itens.size(), c.precos.size());
        double quantidade = 0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(itens[i]->valorUnitario(), c.precos[i]);
            EXPECT_DOUBLE_EQ(itens[i]->qtd(), c.quantidades[i]);
            EXPECT_DOUBLE_EQ(itens[i]->valorTotalBruto(), c.valores[i]);
            // Two places make the balancing step a whole cent.
            EXPECT_EQ(itens[i]->casasDecimaisUnidade(), 2);
            if (!c.complementos.isEmpty()) {
                EXPECT_DOUBLE_EQ(itens[i]->valorComplementosTotal(), c.complementos[i]);
            }
            quantidade += itens[i]->qtd();
        }
        EXPECT_DOUBLE_EQ(round2(quantidade), 1.0);
    }
}

TEST(ProdComposicaoServiceTest, EveryFlavourGetsAddOnsOfItsOwn) {
    ProdComposicaoService service(std::make_shared<ComplementosPorSubgrupo>());
    ProdComposicaoService::Itens itens = linhas({{30}, {36}, {45}});
    auto compartilhado = VendaItensFixture::complemento("Borda", 7.99);
    // The date marks this add-on as deleted: it has to be copied but must not count in the price.
    auto apagado = VendaItensFixture::complemento("Antiga", 5.0, QDateTime::currentDateTime());
    // The same two objects go to all three flavours, so a correction made without copies would
    // reach the other flavours and the caller's add-on.
    for (const auto& item : itens) item->setComplementoItens({compartilhado, apagado});
    service.calcularValorQtdItensMultissabor(regra(kProporcional), itens);
    EXPECT_EQ(compartilhado->preco(), 7.99) << "the caller's add-on is not repriced";
    for (const auto& item : itens) {
        ASSERT_EQ(item->complementoItensAll().size(), 2) << "deleted add-ons are copied too";
        EXPECT_NE(item->complementoItensAll()[0], compartilhado);
    }
    EXPECT_EQ(itens[0]->complementoItens()[0]->preco(), 7.99);
    // The last flavour alone bears the correction; its share falls from 2.64 to 2.63, which brings
    // the sum below to 7.99.
    EXPECT_EQ(itens[2]->complementoItens()[0]->preco(), 7.96);
    double complementos = 0;
    for (const auto& item : itens) complementos += item->valorComplementosTotal();
    EXPECT_DOUBLE_EQ(round2(complementos), 7.99);
}

TEST(ProdComposicaoServiceTest, TheTotalOfAChoiceLeavesTheChoiceAlone) {
    ProdComposicaoService service(std::make_shared<ComplementosPorSubgrupo>());
    EXPECT_EQ(service.calcularValorTotalMultissabor(regra(kProporcional), {}), 0.0);
    struct Case {
        EnumFormaCalculoMultissabor forma;
        QList<Sabor> sabores;
        double total;
    };
    // The dearest rule gives 15.30 + 14.85 + 14.85 = 45. The 10.01 case reaches its total through
    // a price of 10.02 that exists in a clone, not in the given line.
    const Case cases[] = {
        {kProporcional, {{40}, {30}}, 35},
        {kProporcional, {{30, 7.99}, {36, 7.99}, {45, 7.99}}, 36.99},  // add-ons left out
        {kProporcional, {{20}, {25}, {30}, {35}, {40}, {45}}, 32.4},
        {kMaiorPreco, {{30}, {45}, {40}}, 45},
        {kProporcional, {{10.01}, {10.01}, {10.01}}, 10.01},
    };
    for (const Case& c : cases) {
        const ProdComposicaoService::Itens itens = linhas(c.sabores);
        // The total is a sum of rounded values that is not rounded again, so it is compared with a
        // tolerance.
        EXPECT_NEAR(service.calcularValorTotalMultissabor(regra(c.forma), itens), c.total, 1e-9);
        for (qsizetype i = 0; i < itens.size(); ++i) {
            // Pricing the given lines directly would leave split quantities here, such as 0.5 for
            // two flavours.
            EXPECT_EQ(itens[i]->qtd(), 1.0);
            EXPECT_EQ(itens[i]->valorUnitario(), c.sabores[i].preco);
            EXPECT_EQ(itens[i]->idProduto, QStringLiteral("p%1").arg(i)) << "order kept";
        }
    }
}

ProdComplementoDto grupo(const QString& nome, const QString& idSubgrupo) {
    ProdComplementoDto g;
    g.base = BaseDtoFields();
    g.nome = nome;
    g.idProdSubgrupo = idSubgrupo;
    return g;
}

ProdComposicaoItemDto sabor(const QString& idProduto, const QString& idSubgrupo, const QString& subgrupo) {
    auto produto = std::make_shared<ProdutoDto>();
    produto->base = BaseDtoFields();
    // The item has no product id set on it directly; the lookup by idProdutoItem() finds the
    // flavour through this linked product.
    produto->base->id = idProduto;
    produto->prodSubgrupo.base = BaseDtoFields();
    produto->prodSubgrupo.base->id = idSubgrupo;
    produto->prodSubgrupo.descricao = subgrupo;
    ProdComposicaoItemDto item;
    item.produtoItem = produto;
    return item;
}

TEST(ProdComposicaoServiceTest, AddOnGroupsOfTheFlavoursSubgroupsNamedApartWhereTheyClash) {
    auto complementos = std::make_shared<ComplementosPorSubgrupo>();
    complementos->grupos["s1"] = {grupo("Bordas", "s1"), grupo("Molhos", "s1")};
    complementos->grupos["s2"] = {grupo("Coberturas", "s2"), grupo("Bordas", "s2")};
    ProdComposicaoService service(complementos);
    ProdMultissaborDto multissabor = regra(kProporcional);
    // p0 and p2 share s1, whose groups must still be listed once.
    multissabor.produtosComposicao = {sabor("p0", "s1", "Pizzas"), sabor("p1", "s2", "Pizzas doces"),
                                      sabor("p2", "s1", "Pizzas")};
    QStringList nomes;
    for (const auto& g : service.montarComplementosMultissabor(multissabor, linhas({{30}, {20}, {25}}))) nomes << g.nome;
    // The two Bordas come together at the place of the first, although Molhos and Coberturas stand
    // between them in the gathered list.
    EXPECT_EQ(nomes, QStringList({"Bordas - Pizzas", "Bordas - Pizzas doces", "Molhos", "Coberturas"}));
    EXPECT_EQ(complementos->grupos["s1"][0].nome, "Bordas") << "only the answer is renamed";

    nomes.clear();
    // With p0 alone, s2 is not collected, so Bordas has no rival and keeps its plain name.
    for (const auto& g : service.montarComplementosMultissabor(multissabor, linhas({{30}}))) nomes << g.nome;
    EXPECT_EQ(nomes, QStringList({"Bordas", "Molhos"}));

    try {
        // The fourth line is p3, which the rule does not list; ADD_FAILURE reports a call that
        // returns instead of throwing.
        service.montarComplementosMultissabor(multissabor, linhas({{30}, {1}, {2}, {3}}));
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Produto não encontrado.");
    }
}

}  // namespace prod_composicao_service_test
