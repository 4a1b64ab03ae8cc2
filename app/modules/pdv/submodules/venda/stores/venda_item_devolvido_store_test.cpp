/*
 * Checks returned products from the factories through to the credit a sale gives for them. The
 * first tests look at single returns: the record round trip, the voucher price and the counter
 * price. The last one puts returns into a VendaStore, because cents are rounded there and not in
 * the return itself.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

namespace venda_item_devolvido_store_test {

// Goes from record to store and back, first without a voucher and then with one. The missing
// voucher must come back as null and not merely empty, as temCupom() tests for null.
TEST(VendaItemDevolvidoStoreTest, ValueAndRecordRoundTrip) {
    VendaItemDevolvidoDto dto;
    dto.base.id = QStringLiteral("dev");
    dto.idVenda = QStringLiteral("venda");
    dto.idProduto = QStringLiteral("prod");
    dto.descricao = QStringLiteral("Camisa");
    dto.unidade = QStringLiteral("UN");
    dto.quantidade = 3;
    dto.precoVenda = 3.333;
    const auto store = VendaItemDevolvidoStoreFactory::fromDto(dto);
    EXPECT_DOUBLE_EQ(store->valorTotal(), 9.999);  // not rounded
    EXPECT_FALSE(store->temCupom());
    const VendaItemDevolvidoDto volta = store->toDto();
    EXPECT_EQ(volta.base.id, "dev");
    EXPECT_TRUE(volta.idCupomTroca.isNull());
    EXPECT_DOUBLE_EQ(volta.precoVenda, 3.333);

    dto.idCupomTroca = QStringLiteral("cupom");
    // Clearing the base removes the id, so the factory has to supply one. The clone must then
    // carry that same id.
    dto.base = BaseDtoFields();
    const auto comCupom = VendaItemDevolvidoStoreFactory::fromDto(dto);
    EXPECT_TRUE(comCupom->temCupom());
    EXPECT_EQ(comCupom->toDto().idCupomTroca, "cupom");
    EXPECT_FALSE(comCupom->base.id.isEmpty());
    EXPECT_EQ(comCupom->clone()->base.id, comCupom->base.id);
}

// The list price of 12 is there to be ignored: the credit is 29.97 / 3 = 9.99 a unit, so two units
// give 19.98.
TEST(VendaItemDevolvidoStoreFactoryTest, FromAVoucherAtWhatTheLineReallyCost) {
    VendaItemDto linha;
    linha.idProduto = QStringLiteral("prod");
    linha.descricao = QStringLiteral("Camisa");
    linha.unidade = QStringLiteral("UN");
    linha.casasDecimaisUnidade = 0;
    linha.qtd = 3;
    linha.valorUnitario = 12;
    linha.valorTotalOperacao = 29.97;
    const auto devolvido = VendaItemDevolvidoStoreFactory::novoByCupomTroca(QStringLiteral("cupom"), 2,
                                                                          QStringLiteral("venda"), linha);
    EXPECT_DOUBLE_EQ(devolvido->quantidade(), 2);
    EXPECT_DOUBLE_EQ(devolvido->precoVenda(), 9.99);
    EXPECT_DOUBLE_EQ(devolvido->valorTotal(), 19.98);
    EXPECT_TRUE(devolvido->temCupom());
    EXPECT_EQ(devolvido->idVenda, "venda");

    ProdutoPdvDto produto;
    produto.id = QStringLiteral("prod");
    // This unit leaves its number of decimals unset, which exercises the fallback to 0 in novo().
    ProdUnidadeDto kg;
    kg.descricao = QStringLiteral("KG");
    produto.unidade = std::make_shared<const ProdUnidadeDto>(kg);
    const auto digitado = VendaItemDevolvidoStoreFactory::novo(QStringLiteral("venda"), produto, 4.5, 0.25);
    EXPECT_FALSE(digitado->temCupom());
    EXPECT_EQ(digitado->unidade, "KG");
    EXPECT_EQ(digitado->casasDecimaisUnidade, 0);
    // 4.5 × 0.25 keeps its third decimal, since the return does not round.
    EXPECT_DOUBLE_EQ(digitado->valorTotal(), 1.125);
}

// R$ 10,00 for three units does not split into cents: each voucher keeps the exact third, so
// the sale's credit is rounded once, on the sum, and all three back is R$ 10,00 to the cent.
TEST(VendaItemDevolvidoStoreFactoryTest, ALineThatDoesNotSplitIntoCentsCreditsItsWholeTotalWhenAllComesBack) {
    VendaItemDto linha;
    linha.idProduto = QStringLiteral("prod");
    linha.qtd = 3;
    linha.valorTotalOperacao = 10;
    struct Caso {
        const char* nome;
        QList<double> cupons;  // the quantity of each voucher brought back
        double credito;
    };
    // Two units are 6.666…, credited as 6.67. Three vouchers of one would reach only 9.99 if each
    // were rounded to 3.33 first.
    const QList<Caso> casos = {
        {"one unit", {1}, 3.33},
        {"two units on one voucher", {2}, 6.67},
        {"three vouchers of one", {1, 1, 1}, 10},
        {"one voucher of three", {3}, 10},
        {"one and two", {1, 2}, 10},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to any failure message, as all cases share the same assertions.
        SCOPED_TRACE(c.nome);
        VendaItemDevolvidoStores devolvidos;
        for (double quantidade : c.cupons)
            devolvidos << VendaItemDevolvidoStoreFactory::novoByCupomTroca(QStringLiteral("cupom"), quantidade,
                                                                           QStringLiteral("venda"), linha);
        // A new sale for each case, so credits do not carry over. Nothing is sold in it, so its
        // total is the credit with a minus sign.
        VendaStore venda;
        venda.setItensDevolvidos(devolvidos);
        EXPECT_DOUBLE_EQ(venda.valorTotalLiquidoDevolucoes(), c.credito);
        EXPECT_DOUBLE_EQ(venda.valorTotal(), -c.credito);
    }
}

}  // namespace venda_item_devolvido_store_test
