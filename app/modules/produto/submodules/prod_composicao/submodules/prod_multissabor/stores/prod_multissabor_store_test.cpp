/*
 * Checks how the limit switch, the limit and the pricing rule pass from given values into the
 * store and out to a record. The first test reads freshly built stores; the second takes one from
 * the factory and changes it step by step while counting notices, so its steps depend on their
 * order.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/factories/prod_multissabor_store_factory.h"

namespace prod_multissabor_store_test {

TEST(ProdMultissaborStoreTest, TheFlavourLimitIsOnExactlyWhenTheRecordHasOne) {
    struct Case {
        std::optional<int> limite;
        std::optional<EnumFormaCalculoMultissabor> forma;
        bool limitar;
        EnumFormaCalculoMultissabor formaLida;
    };
    // The second row gives neither limit nor rule: the limit stays null in store and record, and
    // the rule falls back to proporcional.
    const Case cases[] = {
        {4, EnumFormaCalculoMultissabor::maiorPreco, true, EnumFormaCalculoMultissabor::maiorPreco},
        {std::nullopt, std::nullopt, false, EnumFormaCalculoMultissabor::proporcional},
    };
    for (const Case& c : cases) {
        ProdMultissaborStore store("pizza", {ProdComposicaoItemDto()}, c.forma, c.limite);
        EXPECT_EQ(store.limitarSabores(), c.limitar);
        EXPECT_EQ(store.limiteSabores(), c.limite);
        const ProdMultissaborDto dto = store.toDto();
        EXPECT_EQ(dto.formaCalculoMultissabor, c.formaLida);
        EXPECT_EQ(dto.tipoProdutoComposicao, EnumTipoProdutoComposicao::multissabor);
        EXPECT_EQ(dto.limiteSabores, c.limite);
        EXPECT_EQ(dto.produtosComposicao.size(), 1);
        EXPECT_EQ(dto.idProduto, "pizza");
    }
}

TEST(ProdMultissaborStoreTest, SwitchingTheLimitOffClearsItAndOnLeavesItEmpty) {
    ProdMultissaborDto dto;
    dto.idProduto = "pizza";
    dto.limiteSabores = 3;
    const auto store = ProdMultissaborStoreFactory::fromDto(dto);
    int avisos = 0;
    QObject::connect(store.get(), &ProdMultissaborStore::changed, [&] { ++avisos; });
    store->setLimitarSabores(false);
    EXPECT_FALSE(store->limiteSabores().has_value());
    EXPECT_FALSE(store->toDto().limiteSabores.has_value());
    store->setLimitarSabores(true);
    EXPECT_TRUE(store->limitarSabores());
    EXPECT_FALSE(store->limiteSabores().has_value());
    store->setLimiteSabores(2);
    store->setLimiteSabores(2);
    EXPECT_EQ(store->toDto().limiteSabores, 2);
    // Four notices: two for switching off, which changes the switch and clears the 3; one for
    // switching on; one for the first 2. The repeated 2 changes nothing and stays silent.
    EXPECT_EQ(avisos, 4);
    store->setFormaCalculoMultissabor(EnumFormaCalculoMultissabor::maiorPreco);
    EXPECT_EQ(store->toDto().formaCalculoMultissabor, EnumFormaCalculoMultissabor::maiorPreco);
    EXPECT_TRUE(store->toString().contains("limiteSabores: 2"));

    EXPECT_EQ(ProdMultissaborStoreFactory::fromDto(std::nullopt), nullptr);
}

}  // namespace prod_multissabor_store_test
