/*
 * Checks one table row per status against the list order, the stored number, the catalogue code,
 * the text and the reverse lookup, then the lookups that must find nothing.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

namespace {

TEST(EnumDeliveryPedidoStatusTest, StoredValuesFollowTheOrderButCatalogueCodesDoNot) {
    using S = EnumDeliveryPedidoStatus;
    struct Case {
        S status;
        int value;
        int catalogo;
        const char* descricao;
    };
    const Case cases[] = {
        {S::aguardandoConfirmacao, 0, 1, "A confirmar"}, {S::aberto, 1, 2, "Aberto"},
        {S::emPreparo, 2, 3, "Em preparo"},              {S::prontoParaRetirar, 3, 4, "Pronto para retirar"},
        {S::prontoParaEntregar, 4, 3, "Pronto para entregar"}, {S::saiuParaEntrega, 5, 5, "Saiu para entrega"},
        {S::finalizado, 6, 6, "Finalizado"},             {S::entregue, 7, 6, "Entregue"},
    };
    // ASSERT ends the test on a size mismatch, because the loop below indexes the list up to 7.
    ASSERT_EQ(EnumDeliveryPedidoStatusHelper::values().size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Case& c = cases[i];
        // Adds the status text to a failure message, since the same expectations run for every
        // row.
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(EnumDeliveryPedidoStatusHelper::values()[i], c.status);
        EXPECT_EQ(EnumDeliveryPedidoStatusHelper::value(c.status), c.value);
        EXPECT_EQ(EnumDeliveryPedidoStatusHelper::statusCatalogoOnline(c.status), c.catalogo);
        EXPECT_EQ(EnumDeliveryPedidoStatusHelper::descricao(c.status), QString::fromUtf8(c.descricao));
        EXPECT_EQ(EnumDeliveryPedidoStatusHelper::getByValue(c.value), c.status);
    }
    // The numbers just outside the range 0 to 7, and an absent one, must give no status.
    EXPECT_FALSE(EnumDeliveryPedidoStatusHelper::getByValue(8));
    EXPECT_FALSE(EnumDeliveryPedidoStatusHelper::getByValue(-1));
    EXPECT_FALSE(EnumDeliveryPedidoStatusHelper::getByValue(std::nullopt));
}

}  // namespace
