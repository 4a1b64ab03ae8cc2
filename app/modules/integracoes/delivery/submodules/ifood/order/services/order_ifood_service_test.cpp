#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_teste.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace order_ifood_service_test {

using IFoodTeste::textoDe;

using json = nlohmann::ordered_json;

class OrderIFoodServiceTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        configuracao->saveOrUpdate(config);
        stand.ifood.setOrder(json{{"id", "o/1"}, {"displayId", "1234"}});
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); },
                                [](Batch& batch) { EventIFoodRepositoryLocal().create(batch); },
                                [](Batch& batch) { IntegracoesPedidoErrorRepositoryLocal::create(batch); }};
        // The trigger is created on the error queue's table, so that table has to be among the
        // creators above.
        schema.triggerCreators = {[](Batch& batch) { IntegracoesPedidoErrorRepositoryLocal::createTrigger(batch); }};
        return schema;
    }
    // Stores a dispute the way a marketplace event would bring it. The event id is derived from
    // the dispute id, "d-1" giving "e-d-1", so two disputes of one order stay separate events.
    void disputa(const char* orderId, const char* disputeId, json metadata) {
        metadata["disputeId"] = disputeId;
        eventos->createEvents(json::array({{{"id", std::string("e-") + disputeId},
                                            {"orderId", orderId},
                                            {"fullCode", "HANDSHAKE_DISPUTE"},
                                            {"metadata", metadata}}}));
    }

    IFoodStandIn stand;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    std::shared_ptr<EventIFoodRepositoryLocal> eventos = std::make_shared<EventIFoodRepositoryLocal>();
    // Members are initialised in the order they are declared, so the service must stay below the
    // two objects it is given.
    OrderIFoodService service{configuracao, eventos, nullptr};
};

// Each action reaches the marketplace as its own POST, with the order id as one segment and
// its body; the double answers with the status event the action stands for.
TEST_F(OrderIFoodServiceTest, ActionsReachTheMarketplaceWithTheirBodies) {
    struct Caso {
        std::function<void()> acao;
        const char* rawPath;
        QByteArray body;
    };
    // The cancellation reason is a single blank and still goes out unchanged, whereas a blank id
    // or code is refused, as the next test shows.
    const Caso casos[] = {
        {[&] { service.confirm("o/1"); }, "/ifood/order/v1.0/orders/o%2F1/confirm", ""},
        {[&] { service.readyToPickup("o/1"); }, "/ifood/order/v1.0/orders/o%2F1/readyToPickup", ""},
        {[&] { service.dispatch("o/1"); }, "/ifood/order/v1.0/orders/o%2F1/dispatch", ""},
        {[&] { service.requestCancellation("o/1", "501", " "); }, "/ifood/order/v1.0/orders/o%2F1/requestCancellation",
         R"({"cancellationCode":"501","reason":" "})"},
        {[&] { service.checkOrderStillAlive("o/1"); }, "/ifood/order/v1.0/orders/o%2F1", ""},
    };
    for (const Caso& caso : casos) {
        caso.acao();
        const LoopbackRequest request = stand.ifood.requestsTo().last();
        EXPECT_EQ(request.rawPath, caso.rawPath);
        EXPECT_EQ(request.body, caso.body) << caso.rawPath;
    }
    EXPECT_EQ(textoDe([&] { service.checkOrderStillAlive("outro"); }), "O pedido solicitado não foi encontrado.");
}

TEST_F(OrderIFoodServiceTest, ABlankIdOrCodeSendsNothing) {
    const std::function<void()> chamadas[] = {
        [&] { service.confirm(""); },
        [&] { service.dispatch("  "); },
        [&] { service.readyToPickup(QString()); },
        [&] { service.checkOrderStillAlive(" "); },
        [&] { service.requestCancellation(" ", "501", "r"); },
        [&] { service.requestCancellation("o/1", " ", "r"); },
    };
    for (const auto& chamada : chamadas) EXPECT_TRUE(textoDe(chamada).endsWith("Must not be null"));
    // Checked after the whole loop, so one request from any of the six calls would fail it.
    EXPECT_TRUE(stand.ifood.requestsTo().isEmpty());
}

// The newest stored dispute is the one answered; without one nothing is sent.
TEST_F(OrderIFoodServiceTest, DisputeAnswersGoToTheNewestStoredDispute) {
    EXPECT_EQ(textoDe([&] { service.acceptDisputeCancellation("o/1", std::nullopt); }),
              "Pedido de cancelamento não encontrado.");
    EXPECT_TRUE(stand.ifood.requestsTo().isEmpty());

    disputa("o/1", "d-1", json::object());
    disputa("o/1", "d/2", json{{"acceptCancellationReasons", json::array({"R1"})}});
    // The two disputes are stored back to back, so their creation times are set by hand, five
    // minutes apart. That makes d/2 the newest whatever the clock did.
    db()->execute("UPDATE event_ifood SET data_hora_criado = CASE id_dispute WHEN 'd-1' THEN '2026-01-02T09:00:00.000' "
                  "ELSE '2026-01-02T09:05:00.000' END");
    service.acceptDisputeCancellation("o/1", std::nullopt);
    EXPECT_EQ(stand.ifood.requestsTo().last().rawPath, "/ifood/order/v1.0/disputes/d%2F2/accept");
    // No reason was passed, so the generic one is sent even though this dispute lists R1 among its
    // own.
    EXPECT_EQ(stand.ifood.requestsTo().last().body, R"({"reason":"OTHER_REASONS"})");
    service.acceptDisputeCancellation("o/1", QStringLiteral("R1"));
    EXPECT_EQ(stand.ifood.requestsTo().last().body, R"({"reason":"R1"})");
    service.rejectDisputeCancellation("o/1", QStringLiteral("Pedido já saiu \"agora\""));
    EXPECT_EQ(stand.ifood.requestsTo().last().rawPath, "/ifood/order/v1.0/disputes/d%2F2/reject");
    // The quotes inside the reason arrive escaped and the accented letter arrives as it is, so the
    // body is still valid JSON.
    EXPECT_EQ(stand.ifood.requestsTo().last().body, R"({"reason":"Pedido já saiu \"agora\""})");

    // The scripted path holds the plain id "d/2", while rawPath above holds its encoded form. A
    // 422 with this code must surface as the resend exception and also leave its message in the
    // log.
    stand.ifood.script("POST", "order/v1.0/disputes/d/2/reject",
                       {LoopbackResponse::of(422, R"({"code":"DISPUTE_ALREADY_HAS_A_SETTLEMENT","message":"late"})")});
    EXPECT_THROW(service.rejectDisputeCancellation("o/1", "r"), ApiIFoodResendException);
    EXPECT_TRUE(logText().contains("Essa requisição já foi enviada."));
}

TEST_F(OrderIFoodServiceTest, HandshakeReasonsAreOfferedWhenTheNewestDisputeHasThem) {
    EXPECT_FALSE(service.checkHandshakeReasons("o-9"));
    EXPECT_TRUE(logText().contains("iFood Dispute não encontrado. ifoodOrderId = o-9"));
    disputa("o-1", "d-1", json::object());
    EXPECT_FALSE(service.checkHandshakeReasons("o-1"));
    // The key is present with a null value, and that is enough for a true answer. For o-1 above
    // the key is missing and the answer is false.
    disputa("o-2", "d-2", json{{"acceptCancellationReasons", nullptr}});
    EXPECT_TRUE(service.checkHandshakeReasons("o-2"));
}

// A fetched order is kept as a snapshot; one that cannot be read waits in the error queue as
// it came, with the reason, and the next order is read as usual.
TEST_F(OrderIFoodServiceTest, AnUnreadableOrderGoesToTheErrorQueueAsItCame) {
    stand.ifood.setOrder(IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, "o-1"));
    json ruim = IFoodServer::pedido(IFoodServer::Pedido::retirada, "o-2");
    // A word where a number belongs makes the order valid JSON that still cannot be read as an
    // order.
    ruim["items"][0]["quantity"] = "duas";
    stand.ifood.setOrder(ruim);
    stand.ifood.setOrder(IFoodServer::pedido(IFoodServer::Pedido::mesa, "o-3"));

    EXPECT_EQ(service.get("o-1").displayId, "o-1");
    EXPECT_THROW(service.get("o-2"), FormatException);
    EXPECT_EQ(service.get("o-3").indoor->table, "7");

    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE id_order IN ('o-1', 'o-3') AND metadata LIKE '{%'"), 2);
    const QList<SqlRow> fila = db()->rawQuery("SELECT id_pedido, integrador, json, error FROM integracoes_pedido_error");
    ASSERT_EQ(fila.size(), 1);
    EXPECT_EQ(fila[0].value("id_pedido"), "o-2");
    EXPECT_EQ(fila[0].value("integrador").toInt(), int(EnumIntegrador::iFood));
    // The comparison is with the altered JSON, "duas" included, so the queue must hold what was
    // received and not a repaired form.
    EXPECT_EQ(json::parse(fila[0].value("json").toString().toStdString()), ruim);
    EXPECT_TRUE(fila[0].value("error").toString().contains("quantity"));

    service.deleteOrderErrorByOrderId("o-2");
    // Rows carrying a deletion time are left out of the count, so a row that is merely marked as
    // deleted passes too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM integracoes_pedido_error WHERE data_hora_deletado IS NULL"), 0);
    service.saveOrderError(service.get("o-3"), "Produto \"X\" não encontrado.");
    // Here the queue holds the order after it was read and written out again, so the expected
    // value takes the same round trip instead of using the raw JSON.
    EXPECT_EQ(json::parse(db()->rawQuery("SELECT json FROM integracoes_pedido_error WHERE id_pedido = 'o-3'")
                              .first().first().toString().toStdString()),
              Order::fromJson(IFoodServer::pedido(IFoodServer::Pedido::mesa, "o-3")).toJson());
    // An empty order has no id to file the error under.
    EXPECT_THROW(service.saveOrderError(Order(), "x"), AppException);
}

TEST_F(OrderIFoodServiceTest, WithoutTheCentralisedBaseThisDevicePolls) { EXPECT_TRUE(service.isDispositivoIFood()); }

}  // namespace order_ifood_service_test
