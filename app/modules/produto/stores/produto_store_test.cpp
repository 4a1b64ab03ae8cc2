/*
 * Checks the product edit store through its public setters and getters: pricing, the multi-flavour
 * switch, ICMS values, stock, sales channels, platform prices and cloning. Stores start empty or
 * from a ProdutoDto; the second way gives a test a loaded state to measure against. The pricing
 * and tax tables build a fresh store per row, so no row inherits values from the one before.
 * Elsewhere one store is carried through several steps, and the order of the calls is part of the
 * check.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/produto/factories/produto_store_factory.h"

namespace produto_store_test {

// outros is a percentage of custo, not an amount: 10 on a cost of 10 adds 1, for a total cost of
// 11.
std::unique_ptr<ProdutoStore> modelo(double custo, double outros, double margem, double venda) {
    auto store = ProdutoStoreFactory::novo();
    store->setPrecoCusto(custo);
    store->setOutrosCustos(outros);
    store->setMargem(margem);
    store->setPrecoVenda(venda);
    return store;
}

TEST(ProdutoStoreTest, SalePriceAndMarginFollowTheFieldJustChanged) {
    struct Case {
        const char* name;
        double custo, outros, margem, venda;
        EnumOrigemCalculoPrecoVenda origem;
        double margemEsperada, vendaEsperada;
    };
    // origem names the field just edited: Margem recalculates the price, while the other origins
    // used here keep the price and recalculate the margin. With a total cost of 11, a margin of 50
    // gives 11 * 1.5 = 16.5, and a price of 22 gives (22 / 11 - 1) * 100 = 100. A cost of zero or
    // less gives a margin of 0 instead of a division.
    const Case cases[] = {
        {"margin gives the price", 10, 10, 50, 0, EnumOrigemCalculoPrecoVenda::Margem, 50, 16.5},
        {"price gives the margin", 10, 10, 0, 22, EnumOrigemCalculoPrecoVenda::PrecoVenda, 100, 22},
        {"cost change moves the margin", 10, 10, 0, 22, EnumOrigemCalculoPrecoVenda::PrecoCusto, 100, 22},
        {"no cost, zero margin", 0, 10, 30, 22, EnumOrigemCalculoPrecoVenda::OutrosCustos, 0, 22},
        {"negative cost, zero margin", -1, 0, 30, 22, EnumOrigemCalculoPrecoVenda::PrecoVenda, 0, 22},
        {"no cost and margin, zero price", 0, 0, 30, 22, EnumOrigemCalculoPrecoVenda::Margem, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = modelo(c.custo, c.outros, c.margem, c.venda);
        store->calcularPrecoVenda(c.origem);
        EXPECT_DOUBLE_EQ(store->margem(), c.margemEsperada);
        EXPECT_DOUBLE_EQ(store->precoVenda(), c.vendaEsperada);
    }
    auto store = modelo(10, 10, 0, 0);
    EXPECT_DOUBLE_EQ(store->custoTotal(), 11);
    EXPECT_DOUBLE_EQ(store->outrosCustosReais(), 1);
}

TEST(ProdutoStoreTest, MultiFlavourSwitchZeroesPricesAndStockEitherWay) {
    ProdutoDto record = ProdutoDto::novo();
    record.base = BaseDtoFields{"prod-1", {}, {}, {}};
    record.precoVenda = 30;
    record.qtdEstoque = 5;
    record.controleEstoqueProdutoMenuDigitalHabilitado = true;
    auto store = ProdutoStoreFactory::fromDto(record);
    // Attached after loading, so it counts only the signals of the switch, which changes several
    // fields at once.
    QSignalSpy spy(store.get(), &ObservableStore::changed);
    store->setMultissaborHabilitado(true);
    EXPECT_EQ(spy.count(), 1);  // one action, one notification
    EXPECT_EQ(store->tipoProdutoComposicao(), EnumTipoProdutoComposicao::multissabor);
    ASSERT_TRUE(store->multissabor());
    EXPECT_EQ(store->multissabor()->idProduto(), "prod-1");
    EXPECT_DOUBLE_EQ(store->precoVenda(), 0);
    EXPECT_DOUBLE_EQ(store->qtdEstoque(), 0);
    EXPECT_FALSE(store->controleEstoqueProdutoMenuDigitalHabilitado());
    // A new price is set first, so the zero checked after switching off comes from that switch and
    // not from the earlier one.
    store->setPrecoVenda(12);
    store->setMultissaborHabilitado(false);
    EXPECT_FALSE(store->multissabor());
    EXPECT_EQ(store->tipoProdutoComposicao(), EnumTipoProdutoComposicao::normal);
    EXPECT_DOUBLE_EQ(store->precoVenda(), 0);
}

TEST(ProdutoStoreTest, OnlyCsosn500KeepsTheEffectiveIcmsValues) {
    struct Case {
        std::optional<QString> codigo;
        double esperado;
    };
    // Both rates are set before the tax situation, so 12 already entered has to end as 0 for
    // another code or for none.
    const Case cases[] = {{QStringLiteral("500"), 12}, {QStringLiteral("102"), 0}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        auto store = ProdutoStoreFactory::novo();
        store->setPAliqEfetIcms(12);
        store->setPRedBcEfetIcms(12);
        store->setSitTribIcms(c.codigo ? std::optional(SituacaoTributariaIcmsDto::getByCodigo(*c.codigo)) : std::nullopt);
        EXPECT_EQ(store->pAliqEfetIcms(), c.esperado);
        EXPECT_EQ(store->pRedBcEfetIcms(), c.esperado);
    }
}

TEST(ProdutoStoreTest, StockDecimalsAdjustmentAndChannelSwitches) {
    ProdutoDto record = ProdutoDto::novo();
    record.qtdEstoque = 10;
    auto store = ProdutoStoreFactory::fromDto(record);
    EXPECT_DOUBLE_EQ(store->valorAjusteEstoque(), 0);
    store->setQtdEstoque(1.25);
    auto unidade = std::make_shared<ProdUnidadeStore>();
    unidade->setNumeroCasasDecimais(0);
    store->setProdUnidade(unidade);
    // The unit asks for 0 decimals while the stock is 1.25, and 2 are still expected; the kg unit
    // below raises this to 3.
    EXPECT_EQ(store->numeroCasasDecimaisEstoque(), 2);
    auto kg = std::make_shared<ProdUnidadeStore>();
    kg->setNumeroCasasDecimais(3);
    store->setProdUnidade(kg);
    EXPECT_EQ(store->numeroCasasDecimaisEstoque(), 3);
    // The adjustment is measured from the loaded 10, not from the 1.25 set in between: 7.5 - 10 =
    // -2.5.
    store->setQtdEstoque(7.5);
    EXPECT_DOUBLE_EQ(store->valorAjusteEstoque(), -2.5);

    store->setVendidoNoCatalogo(true);
    store->setControleEstoqueProdutoCatalogoOnlineHabilitado(true);
    store->setAvisoEscassezProdutoCatalogoOnlineHabilitado(true);
    // Setting true again must leave the dependent switches on; turning the channel off clears
    // both.
    store->setVendidoNoCatalogo(true);
    EXPECT_TRUE(store->controleEstoqueProdutoCatalogoOnlineHabilitado());
    store->setVendidoNoCatalogo(false);
    EXPECT_FALSE(store->controleEstoqueProdutoCatalogoOnlineHabilitado() || store->avisoEscassezProdutoCatalogoOnlineHabilitado());
}

TEST(ProdutoStoreTest, PlatformPricesCountOnlyWhenLive) {
    auto store = ProdutoStoreFactory::novo();
    store->setPrecoVenda(20);
    // A live entry priced 0 still wins over the product's 20. Once it is marked deleted the
    // product price applies, as it does for a platform with no entry.
    store->precosPlataformas() << std::make_shared<ProdPrecoPlataformaStore>(nullptr, "", EnumPlataformaVenda::iFood, 0);
    EXPECT_DOUBLE_EQ(store->precoVendaIFood(), 0);
    store->precosPlataformas()[0]->base()->dataHoraDeletado = QDateTime::currentDateTime();
    EXPECT_DOUBLE_EQ(store->precoVendaIFood(), 20);
    EXPECT_DOUBLE_EQ(store->precoVendaCatalogoOnline(), 20);
}

TEST(ProdutoStoreTest, CloneSharesEditedChildrenAndCopiesPrices) {
    ProdutoDto record = ProdutoDto::novo();
    ProdPrecoPlataformaDto preco;
    preco.plataformaVenda = EnumPlataformaVenda::menuDigital;
    preco.precoVenda = 9;
    record.precosPlataformas = {preco};
    auto store = ProdutoStoreFactory::fromDto(record);
    EXPECT_TRUE(store->fotos().isEmpty());
    EXPECT_EQ(store->indexFotoSelecionada(), -1);
    EXPECT_FALSE(store->fotoSelecionada());
    EXPECT_FALSE(store->temFotos());

    auto copia = store->clone();
    // An append through the copy shows up in the original and in its toDto, whereas the prices are
    // separate objects: setting 3 on the copy leaves 9 in the original.
    copia->codigosBarras() << std::make_shared<ProdCodBarrasStore>();
    EXPECT_EQ(store->codigosBarras().size(), 1);
    copia->precosPlataformas()[0]->setPrecoVenda(3);
    EXPECT_DOUBLE_EQ(store->precoVendaMenuDigital(), 9);
    EXPECT_TRUE(store->compare(*copia));  // prices and barcodes are not compared
    copia->setProdUnidade(std::make_shared<ProdUnidadeStore>());
    EXPECT_FALSE(store->compare(*copia));  // equal content, other unit object

    const ProdutoDto dto = store->toDto();
    EXPECT_EQ(dto.codigosBarras.size(), 1);
    EXPECT_EQ(dto.tipoProdutoComposicao, EnumTipoProdutoComposicao::normal);
    EXPECT_EQ(dto.pAliqEfetIcms, 0);
    EXPECT_EQ(dto.base->id, store->base().id);
}

}  // namespace produto_store_test
