/*
 * Pins the stored numbers and the display texts of the delivery type, the moment of charging and
 * the payment method at the door. Stored rows depend on the numbers, so a failure in the first
 * test means existing data would be read differently.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"

namespace {

// Comparing the returned optional with a bare enumerator also checks that it holds a value, since
// an empty optional equals no enumerator.
TEST(EnumDeliveryKindsTest, StoredValuesStartAtOneAndUnknownValuesAreNone) {
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::getByValue(1), EnumDeliveryTipoEntrega::retiradaNoLocal);
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::getByValue(2), EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::getByValue(3), EnumDeliveryTipoEntrega::consumirNoLocal);
    EXPECT_EQ(EnumDeliveryMomentoCobrancaHelper::getByValue(1), EnumDeliveryMomentoCobranca::cobrancaAntecipada);
    EXPECT_EQ(EnumDeliveryMomentoCobrancaHelper::getByValue(2), EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    EXPECT_EQ(EnumDeliveryFormaPagamentoEntregaHelper::getByValue(1), EnumDeliveryFormaPagamentoEntrega::cartao);
    EXPECT_EQ(EnumDeliveryFormaPagamentoEntregaHelper::getByValue(3), EnumDeliveryFormaPagamentoEntrega::pix);
    // The number just below the range, one above it for all three kinds, and an absent value,
    // which must be refused without being read.
    for (const std::optional<int> desconhecido : {std::optional<int>(0), std::optional<int>(4), std::optional<int>()}) {
        EXPECT_FALSE(EnumDeliveryTipoEntregaHelper::getByValue(desconhecido));
        EXPECT_FALSE(EnumDeliveryMomentoCobrancaHelper::getByValue(desconhecido));
        EXPECT_FALSE(EnumDeliveryFormaPagamentoEntregaHelper::getByValue(desconhecido));
    }
    // Checked outside the loop because 3 is a valid number for the other two kinds; the moment of
    // charging stops at 2.
    EXPECT_FALSE(EnumDeliveryMomentoCobrancaHelper::getByValue(3));
}

// Compares whole literals, so any rewording of a text has to be repeated here. Qt reads a char
// literal compared with a QString as UTF-8, so this source must stay in that encoding for the
// accented texts to match.
TEST(EnumDeliveryKindsTest, EachKindHasTheTextReceiptsShow) {
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::descricao(EnumDeliveryTipoEntrega::retiradaNoLocal), "Retirada no local");
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::descricao(EnumDeliveryTipoEntrega::entregaNoEndereco), "Entrega no endereço");
    EXPECT_EQ(EnumDeliveryTipoEntregaHelper::descricao(EnumDeliveryTipoEntrega::consumirNoLocal), "Consumir no local");
    EXPECT_EQ(EnumDeliveryMomentoCobrancaHelper::descricao(EnumDeliveryMomentoCobranca::cobrancaAntecipada),
              "Cobrança antecipada");
    EXPECT_EQ(EnumDeliveryMomentoCobrancaHelper::descricao(EnumDeliveryMomentoCobranca::cobrancaNaEntrega),
              "Cobrança na entrega");
    EXPECT_EQ(EnumDeliveryFormaPagamentoEntregaHelper::descricao(EnumDeliveryFormaPagamentoEntrega::cartao), "Cartão");
    EXPECT_EQ(EnumDeliveryFormaPagamentoEntregaHelper::descricao(EnumDeliveryFormaPagamentoEntrega::dinheiro), "Dinheiro");
    EXPECT_EQ(EnumDeliveryFormaPagamentoEntregaHelper::descricao(EnumDeliveryFormaPagamentoEntrega::pix), "Pix");
}

}  // namespace
