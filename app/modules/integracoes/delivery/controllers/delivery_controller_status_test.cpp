/*
 * Drives the order actions of the board through the controller, with the sale service over a test
 * database and the marketplace's double behind it. A test stores an order in a starting status,
 * runs a step to its end, and compares what the database holds, what the order in memory shows and
 * which calls the marketplace received. Failures are checked by the message of the exception and
 * by what stayed unchanged. The clock is the fixture's agora, moved by hand, so a scheduled window
 * needs no real waiting.
 */
#include <gtest/gtest.h>

#include <QCoroSignal>

#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace delivery_controller_status_test {

// The next-step button's rule, for both kinds of order.
TEST_F(DeliveryAcoesTest, TheNextStatusFollowsTheOrderKind) {
    using S = EnumDeliveryPedidoStatus;
    struct Caso {
        S atual;
        EnumDeliveryTipoEntrega tipo;
        std::optional<S> proximo;
    };
    const EnumDeliveryTipoEntrega retirada = EnumDeliveryTipoEntrega::retiradaNoLocal;
    const EnumDeliveryTipoEntrega endereco = EnumDeliveryTipoEntrega::entregaNoEndereco;
    // emPreparo stands twice because it is the one status whose next step depends on the kind of
    // order. The other rows walk both chains to their end, where proximo is empty.
    const Caso casos[] = {
        {S::aguardandoConfirmacao, retirada, S::aberto}, {S::aberto, retirada, S::emPreparo},
        {S::emPreparo, retirada, S::prontoParaRetirar},  {S::emPreparo, endereco, S::prontoParaEntregar},
        {S::prontoParaRetirar, retirada, S::finalizado}, {S::prontoParaEntregar, endereco, S::saiuParaEntrega},
        {S::saiuParaEntrega, endereco, S::entregue},     {S::entregue, endereco, S::finalizado},
        {S::finalizado, endereco, std::nullopt},
    };
    for (const Caso& caso : casos) {
        // Names the row by its status value, so a failure inside the loop can be traced to it.
        SCOPED_TRACE(EnumDeliveryPedidoStatusHelper::value(caso.atual));
        VendaStore v;
        v.setDelivery(std::make_shared<VendaDeliveryStore>());
        v.delivery()->setStatus(caso.atual);
        v.delivery()->setTipoEntrega(caso.tipo);
        EXPECT_EQ(DeliveryController::proximoStatus(v), caso.proximo);
    }
    // A sale without delivery data has no next step, and asking for one must not fail.
    EXPECT_EQ(DeliveryController::proximoStatus(VendaStore()), std::nullopt);
}

// Confirm, readyToPickup and dispatch reach the marketplace before the local save: the status is
// stored and shown only once the marketplace took it, and one it refused stays as it was.
TEST_F(DeliveryAcoesTest, TheMarketplaceHearsOfTheStepBeforeItIsSavedAndARefusalLeavesTheStatus) {
    using S = EnumDeliveryPedidoStatus;
    // One step of an order. chamada is both the last part of the request's path and the name
    // chamadasIFood() lists it by. devolvido is what the step returns, which is filled for aberto
    // and prontoParaEntregar and empty for the rest.
    struct Caso {
        S de;
        S para;
        EnumDeliveryTipoEntrega tipo;
        QString chamada;  // empty: nothing is sent
        std::optional<S> devolvido;
    };
    const Caso casos[] = {
        {S::aguardandoConfirmacao, S::aberto, EnumDeliveryTipoEntrega::retiradaNoLocal, "confirm", S::aberto},
        {S::emPreparo, S::prontoParaRetirar, EnumDeliveryTipoEntrega::retiradaNoLocal, "readyToPickup", std::nullopt},
        {S::prontoParaEntregar, S::saiuParaEntrega, EnumDeliveryTipoEntrega::entregaNoEndereco, "dispatch", std::nullopt},
        {S::aberto, S::emPreparo, EnumDeliveryTipoEntrega::retiradaNoLocal, "", std::nullopt},
        {S::emPreparo, S::prontoParaEntregar, EnumDeliveryTipoEntrega::entregaNoEndereco, "", S::prontoParaEntregar},
        {S::saiuParaEntrega, S::entregue, EnumDeliveryTipoEntrega::entregaNoEndereco, "", std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chamada.toStdString() + " " + std::to_string(EnumDeliveryPedidoStatusHelper::value(caso.para)));
        // Only a step that sends something can be refused, so the rows with no call skip this
        // half.
        if (!caso.chamada.isEmpty()) {
            const std::shared_ptr<VendaStore> recusado = pedido(caso.de, QStringLiteral("o-1"), caso.tipo);
            // Scripted for a single request: the accepted order below uses the same marketplace id
            // and must get the double's normal answer.
            iFood.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/orders/o-1/") + caso.chamada,
                                   {LoopbackResponse::of(422, R"({"code":"Unprocessable","message":"recusado"})")});
            EXPECT_FALSE(appExceptionMessage([&] { aplicar(recusado, caso.para); }).isEmpty());
            // The stored status and the one in memory are both checked, as either could move
            // without the other.
            EXPECT_EQ(statusGravado(*recusado), caso.de);
            EXPECT_EQ(recusado->delivery()->status(), caso.de);
        }
        // The double's list of calls grows from row to row, so its length is noted first and only
        // what comes after is compared. With two calls already listed, mid(2) leaves just those of
        // this step.
        const QStringList antes = chamadasIFood();
        const std::shared_ptr<VendaStore> p = pedido(caso.de, QStringLiteral("o-1"), caso.tipo);
        EXPECT_EQ(aplicar(p, caso.para), caso.devolvido);
        EXPECT_EQ(statusGravado(*p), caso.para);
        EXPECT_EQ(p->delivery()->status(), caso.para);
        // The time comes from the fixture's clock, so it can be compared exactly.
        EXPECT_EQ(p->delivery()->statusDataHora(), agora);
        EXPECT_EQ(chamadasIFood().mid(antes.size()), caso.chamada.isEmpty() ? QStringList() : QStringList{caso.chamada});
    }
}

// An order the marketplace no longer knows says so in the failure the action bar reads.
TEST_F(DeliveryAcoesTest, AnOrderTheMarketplaceDoesNotKnowFailsWithItsMessage) {
    // The order exists in the local database under an id the double does not know, so the failure
    // comes from the marketplace's answer and not from a missing sale.
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aguardandoConfirmacao, QStringLiteral("o-desconhecido"));
    EXPECT_EQ(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::aberto); }), "O pedido solicitado não foi encontrado.");
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::aguardandoConfirmacao);
}

// A scheduled order waits for its window to be handed over, but may be prepared before it.
TEST_F(DeliveryAcoesTest, AScheduledOrderOutsideItsWindowIsRefused) {
    // Stores an order whose window opens 3600 seconds after the test's clock and closes at 5400,
    // then reads it back, so the step works on the order as the service returns it.
    const auto agendado = [&](EnumDeliveryPedidoStatus status) {
        const std::shared_ptr<VendaStore> p = pedido(status, QStringLiteral("o-1"), EnumDeliveryTipoEntrega::entregaNoEndereco);
        VendaDto r = p->toDto();
        r.delivery->iFood->agendado = true;
        r.delivery->iFood->dataHoraInicioAgendamento = agora.addSecs(3600);
        r.delivery->iFood->dataHoraFinalAgendamento = agora.addSecs(5400);
        vendas->saveOrUpdate(r);
        return VendaStoreFactory::fromDto(vendas->getById(r.base->id));
    };
    const std::shared_ptr<VendaStore> pronto = agendado(EnumDeliveryPedidoStatus::prontoParaEntregar);
    EXPECT_EQ(appExceptionMessage([&] { aplicar(pronto, EnumDeliveryPedidoStatus::saiuParaEntrega); }),
              "Não é possível trocar o status deste pedido porque ele está fora do horário de agendamento.\n" +
                  pronto->delivery()->iFood()->agendamentoDisplayCompleto() + ".");
    EXPECT_FALSE(pronto->delivery()->iFood()->agendamentoDisplayCompleto().isEmpty());
    EXPECT_EQ(statusGravado(*pronto), EnumDeliveryPedidoStatus::prontoParaEntregar);
    // The refusal comes before any request goes out.
    EXPECT_TRUE(chamadasIFood().isEmpty());

    // The same future window, but the order is still being prepared. The check looks at the
    // current status, so the step to prontoParaEntregar passes.
    const std::shared_ptr<VendaStore> emPreparo = agendado(EnumDeliveryPedidoStatus::emPreparo);
    aplicar(emPreparo, EnumDeliveryPedidoStatus::prontoParaEntregar);
    EXPECT_EQ(statusGravado(*emPreparo), EnumDeliveryPedidoStatus::prontoParaEntregar);

    // Within the window it goes.
    agora = agora.addSecs(3700);
    // The clock now stands 100 seconds past the start and 1700 before the end. The same order
    // object is used again, since the refusal left it as it was.
    aplicar(pronto, EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(statusGravado(*pronto), EnumDeliveryPedidoStatus::saiuParaEntrega);
}

// A second tap while an action runs does nothing; the guard falls after a failure too.
TEST_F(DeliveryAcoesTest, ASecondTapWhileAnActionRunsDoesNothing) {
    // Serves only as a signal: the slow action waits for this object's name to change, so the test
    // decides when it ends.
    QObject gatilho;
    int primeira = 0;
    int segunda = 0;
    // The actions are kept in named objects because a coroutine lambda reads its captures from the
    // closure, which has to live for as long as the coroutine runs.
    std::function<QCoro::Task<>()> lenta = [&]() -> QCoro::Task<> {
        co_await qCoro(&gatilho, &QObject::objectNameChanged);
        ++primeira;
    };
    std::function<QCoro::Task<>()> rapida = [&]() -> QCoro::Task<> {
        ++segunda;
        co_return;
    };
    // A QCoro task starts running when it is called, so the guard is already up on the next line,
    // although nothing has been awaited yet.
    QCoro::Task<> rodando = controller->executingAction(lenta);
    EXPECT_TRUE(controller->isExecutingAction());
    // Ends at once while the first action is still held, which shows that the second tap does not
    // wait for its turn.
    ScreenTest::await(controller->executingAction(rapida));
    EXPECT_EQ(segunda, 0);
    gatilho.setObjectName(QStringLiteral("solto"));
    ScreenTest::await(std::move(rodando));
    EXPECT_EQ(primeira, 1);
    EXPECT_FALSE(controller->isExecutingAction());

    std::function<QCoro::Task<>()> falha = []() -> QCoro::Task<> {
        throw AppException(QStringLiteral("falhou"));
        // Never reached, but its presence makes the lambda a coroutine: the exception is then
        // carried by the task and appears when it is awaited.
        co_return;
    };
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->executingAction(falha)); }), "falhou");
    EXPECT_FALSE(controller->isExecutingAction());
    ScreenTest::await(controller->executingAction(rapida));
    // One and not two: the tap dropped earlier was not kept for later.
    EXPECT_EQ(segunda, 1);
}

// A finished status for a sale never finished is refused by the save; the order keeps what is
// stored.
TEST_F(DeliveryAcoesTest, ARefusedSaveLeavesTheOrderAsStored) {
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::entregue, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_EQ(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::finalizado); }),
              "É necessário finalizar a venda antes de finalizar o pedido delivery.");
    // Memory and database agree on the old status, because the order takes a new one only from a
    // record that has been saved.
    EXPECT_EQ(p->delivery()->status(), EnumDeliveryPedidoStatus::entregue);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::entregue);
}

// A marketplace order is only asked to be cancelled there, and needs a reason; any other order
// is deleted here.
TEST_F(DeliveryAcoesTest, CancellingAMarketplaceOrderAsksTheMarketplaceAndAnOwnOrderIsDeleted) {
    const std::shared_ptr<VendaStore> doIFood = pedido(EnumDeliveryPedidoStatus::aberto, QStringLiteral("o-1"));
    // Without a reason the call fails before it reaches the marketplace, as the empty list of
    // calls confirms.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->cancelarPedido(doIFood)); }),
              "Para o iFood, o motivo do cancelamento é obrigatório.");
    EXPECT_TRUE(chamadasIFood().isEmpty());
    ScreenTest::await(controller->cancelarPedido(doIFood, DeliveryPedidoMotivoCancelamento{501, QStringLiteral("PROBLEMAS DE SISTEMA")}));
    EXPECT_EQ(chamadasIFood(), QStringList{"requestCancellation"});
    // The numeric code 501 arrives as a string in the body, next to its description.
    EXPECT_EQ(iFood.ifood.requestsTo().last().body, R"({"cancellationCode":"501","reason":"PROBLEMAS DE SISTEMA"})");
    EXPECT_TRUE(vendas->getById(doIFood->base().id).has_value()) << "stays until the marketplace's event";

    const std::shared_ptr<VendaStore> proprio = pedido(EnumDeliveryPedidoStatus::aberto);
    // The board is loaded so that it has a row for this order; the last check then shows that the
    // row went away with the sale.
    ScreenTest::await(controller->load());
    ScreenTest::await(controller->cancelarPedido(proprio, DeliveryPedidoMotivoCancelamento{0, QStringLiteral("Cliente desistiu")}));
    EXPECT_FALSE(vendas->getById(proprio->base().id).has_value());
    EXPECT_TRUE(std::none_of(controller->pedidos().cbegin(), controller->pedidos().cend(),
                             [&](const auto& row) { return row->base().id == proprio->base().id; }));
}

// Withdrawing a customer's cancellation request clears it where it is stored, on the board's
// row and on the order page; an unknown order says which id it looked for.
TEST_F(DeliveryAcoesTest, AWithdrawnCancellationRequestIsClearedEverywhere) {
    // Run before any order is stored, so the lookup by marketplace id finds nothing and the
    // message must repeat the id asked for.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->abortDisputeIFood(QStringLiteral("o-x"))); }),
              "Venda não encontrada. ifoodOrderId = o-x");
    const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto, QStringLiteral("o-1"));
    // The request is written straight to the row, and the board is loaded afterwards so that it
    // shows it. The assertions that follow make sure there is something to withdraw.
    db()->execute("UPDATE venda SET delivery_ifood_consumidor_solicitou_cancelamento = 1 WHERE id_venda = ?", {p->base().id});
    ScreenTest::await(controller->load());
    ASSERT_EQ(controller->pedidos().size(), 1);
    ASSERT_TRUE(controller->pedidos().first()->consumidorSolicitouCancelamento());
    ScreenTest::await(controller->abortDisputeIFood(QStringLiteral("o-1")));
    EXPECT_FALSE(vendas->getById(p->base().id)->delivery->iFood->consumidorSolicitouCancelamento);
    EXPECT_FALSE(controller->pedidos().first()->consumidorSolicitouCancelamento());
    // The test itself gives the order page no order: the one found here was put there by
    // abortDisputeIFood.
    ASSERT_TRUE(pedidoController->pedido());
    EXPECT_EQ(pedidoController->pedido()->base().id, p->base().id);
    EXPECT_FALSE(pedidoController->pedido()->delivery()->iFood()->consumidorSolicitouCancelamento());
}

// Only a paid sale outside the open cash session counts as in a closed one.
TEST_F(DeliveryAcoesTest, APaidSaleOutsideTheOpenSessionIsInAClosedOne) {
    // Stores a sale of 20, with or without a cash payment of the same amount, and returns its id.
    // For the earlier case the creation time is moved back by SQL after the save, to before the
    // open session began.
    const auto salva = [&](bool paga, bool antesDaAbertura) {
        VendaDto v = venda(EnumTipoVenda::delivery, 20,
                           paga ? QList<VendaFormaPagamentoDto>{pagamento(EnumFormaPagamento::dinheiro, 20)} : QList<VendaFormaPagamentoDto>{});
        vendas->saveOrUpdate(v);
        if (antesDaAbertura)
            db()->execute("UPDATE venda SET data_hora_criado = '2019-12-31T10:00:00.000' WHERE id_venda = ?", {v.base->id});
        return v.base->id;
    };
    // The first row meets both conditions. Each of the others changes one of them, and that alone
    // must turn the answer to false.
    const struct {
        bool paga;
        bool antes;
        bool fechado;
    } casos[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.paga) + std::to_string(caso.antes));
        EXPECT_EQ(ScreenTest::await(controller->checkPedidoEmCaixaFechado(salva(caso.paga, caso.antes))), caso.fechado);
    }
    // An id that no sale has answers false and does not throw.
    EXPECT_FALSE(ScreenTest::await(controller->checkPedidoEmCaixaFechado(QStringLiteral("nenhuma"))));
}

}  // namespace delivery_controller_status_test
