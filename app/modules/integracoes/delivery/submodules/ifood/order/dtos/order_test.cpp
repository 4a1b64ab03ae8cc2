/*
 * Checks how an order travels between the marketplace's JSON and the order records. Fixture orders
 * are read with fromJson, written with toJson and read again, and the two readings must be equal.
 * Small hand-written documents then drive the values computed from the records and the refusals by
 * FormatException. The last test leaves orders aside and checks the lookup of text codes and the
 * translation of payment methods. The tests share no state.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/order/dtos/order.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/enum_order_ifood.h"
#include "testing/stand_ins/ifood/ifood_server.h"

namespace order_test {

using json = nlohmann::ordered_json;

// Written and read back, an order is the same records, but for the additional fees' list,
// which is never written (the total carries their amount).
TEST(OrderTest, EveryFixtureReadsBackAsWritten) {
    // Six documents in all: the five kinds of order, and one with pizza built by another fixture
    // function.
    QList<json> pedidos;
    for (IFoodServer::Pedido tipo : {IFoodServer::Pedido::entregaDinheiro, IFoodServer::Pedido::entregaOnline,
                                     IFoodServer::Pedido::retirada, IFoodServer::Pedido::mesa,
                                     IFoodServer::Pedido::consumoNoLocal})
        pedidos << IFoodServer::pedido(tipo, "o-1");
    pedidos << IFoodServer::pedidoPizza("o-2", 7);
    for (const json& pedido : pedidos) {
        const Order order = Order::fromJson(pedido);
        // The expected value is a copy without the fees: the second reading starts from a text
        // that has no "additionalFees", so comparing with the untouched order would fail for a
        // fixture that has them.
        Order semTaxas = order;
        semTaxas.additionalFees.reset();
        EXPECT_EQ(Order::fromJson(order.toJson()), semTaxas) << pedido.dump();
        EXPECT_FALSE(order.toJson().contains("additionalFees"));
    }
    const Order online = Order::fromJson(IFoodServer::pedido(IFoodServer::Pedido::entregaOnline, "o-1"));
    EXPECT_EQ(online.additionalFees->first().value, 2.5);
    EXPECT_FALSE(online.delivery->entregaPropria());
    const Order dinheiro = Order::fromJson(IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, "o-1"));
    EXPECT_EQ(dinheiro.payments->methods->first().cash->changeFor, 100.0);
    EXPECT_EQ(dinheiro.descricao(), "Maria \"Mãe\" Souza");
    EXPECT_EQ(dinheiro.qtdItens(), 1);
    // ordered_json yields its keys in the order they were inserted, so comparing the two lists
    // checks the sequence of the written fields as well as their presence.
    const json escrito = dinheiro.toJson();
    const QStringList chaves{"id", "displayId", "orderType", "salesChannel", "orderTiming", "isTest", "createdAt",
                             "preparationStartDateTime", "extraInfo", "customer", "payments", "delivery", "merchant",
                             "items", "total"};
    QStringList lidas;
    for (const auto& [key, value] : escrito.items()) lidas << QString::fromStdString(key);
    EXPECT_EQ(lidas, chaves);
    // A null value is still written under its key here, unlike an absent customer, whose key is
    // left out altogether (see ComputedValues).
    EXPECT_TRUE(escrito["extraInfo"].is_null());
}

TEST(OrderTest, ComputedValues) {
    struct Caso {
        json items;
        bool deliveryBoy;
    };
    // json::array is spelled out because a bare brace list of pairs that start with a string would
    // become an object. The cases show the rule: the name matches in upper or lower case, an item
    // with an externalCode does not count, and one matching item among others is enough.
    const Caso casos[] = {
        {json::array(), false},
        {json::array({{{"name", "SEM Itens Selecionados"}}}), true},
        {json::array({{{"name", "sem itens selecionados"}, {"externalCode", "P1"}}}), false},
        {json::array({{{"name", "Coxinha"}, {"externalCode", "P1"}}, {{"name", "sem itens selecionados"}}}), true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Order::fromJson(json{{"items", caso.items}}).deliveryBoyOrder(), caso.deliveryBoy) << caso.items.dump();
    // An empty object is a readable order. It counts zero items and has an empty description;
    // written back, it has the "id" key but no "customer".
    const Order vazio = Order::fromJson(json::object());
    EXPECT_FALSE(vazio.deliveryBoyOrder());
    EXPECT_EQ(vazio.qtdItens(), 0);
    EXPECT_EQ(vazio.descricao(), "");
    EXPECT_TRUE(vazio.toJson().contains("id"));
    EXPECT_FALSE(vazio.toJson().contains("customer"));
    // " merchant " counts as the shop's own delivery despite its spaces and lower case; a delivery
    // that names nobody does not.
    EXPECT_TRUE(Order::fromJson(json{{"delivery", {{"deliveredBy", " merchant "}}}}).delivery->entregaPropria());
    EXPECT_FALSE(Order::fromJson(json{{"delivery", json::object()}}).delivery->entregaPropria());
}

// An answer of another shape is refused whole, never half read.
TEST(OrderTest, AValueOfAnotherKindFailsTheWholeOrder) {
    // Each document has a single value of the wrong kind, at a different depth, so a failure
    // points at one check. A quantity of 1.5 is refused, not cut to 1. 9223372036854775808 is one
    // more than the largest qint64 and is parsed from text, since as a plain decimal literal it
    // fits no signed 64-bit type.
    const json ruins[] = {json{{"id", 7}},
                          json{{"items", json::object()}},
                          json{{"items", json::array({1})}},
                          json{{"items", json::array({{{"quantity", 1.5}}})}},
                          // Past qint64: read, it would wrap into a negative quantity.
                          json{{"items", json::array({{{"quantity", json::parse("9223372036854775808")}}})}},
                          json{{"customer", "Maria"}},
                          json{{"payments", {{"methods", json::array({{{"cash", {{"changeFor", "100"}}}}})}}}},
                          json{{"isTest", "true"}},
                          json(json::array())};
    for (const json& ruim : ruins) EXPECT_THROW(Order::fromJson(ruim), FormatException) << ruim.dump();
}

TEST(OrderTest, CodesAreLookedUpExactly) {
    EXPECT_EQ(EnumPaymentMethodIFoodUtils::getById("CREDIT"), EnumPaymentMethodIFood::CREDIT);
    EXPECT_FALSE(EnumPaymentMethodIFoodUtils::getById("credit"));
    EXPECT_EQ(EnumOrderTypeIFoodUtils::getById("DINE_IN"), EnumOrderTypeIFood::DINE_IN);
    EXPECT_FALSE(EnumOrderTypeIFoodUtils::getById(""));
    // Several methods may share one local value: GIFT_CARD and OTHER both become outros, so the
    // translation cannot be turned back.
    const std::pair<EnumPaymentMethodIFood, EnumFormaPagamento> traducoes[] = {
        {EnumPaymentMethodIFood::CREDIT, EnumFormaPagamento::cartaoCredito},
        {EnumPaymentMethodIFood::DEBIT, EnumFormaPagamento::cartaoDebito},
        {EnumPaymentMethodIFood::MEAL_VOUCHER, EnumFormaPagamento::valeRefeicao},
        {EnumPaymentMethodIFood::FOOD_VOUCHER, EnumFormaPagamento::valeAlimentacao},
        {EnumPaymentMethodIFood::GIFT_CARD, EnumFormaPagamento::outros},
        {EnumPaymentMethodIFood::PIX, EnumFormaPagamento::pix},
        {EnumPaymentMethodIFood::CASH, EnumFormaPagamento::dinheiro},
        {EnumPaymentMethodIFood::OTHER, EnumFormaPagamento::outros},
    };
    for (const auto& [ifood, local] : traducoes) EXPECT_EQ(IFoodUtils::converteFormaPagamentoIFood(ifood), local);
}

}  // namespace order_test
