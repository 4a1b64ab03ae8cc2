#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "testing/app_exception_message.h"

namespace delivery_controller_finalizacao_test {

class DeliveryFinalizacaoTest : public DeliveryAcoesTest {
protected:
    // An order picked up and charged on delivery, with what the customer said they pay with.
    std::shared_ptr<VendaStore> cobradoNaEntrega(std::optional<EnumDeliveryFormaPagamentoEntrega> forma, double troco = 0) {
        const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::prontoParaRetirar, QString(),
                                                     EnumDeliveryTipoEntrega::retiradaNoLocal,
                                                     EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
        VendaDto r = p->toDto();
        r.delivery->pagamento->formaPagamentoEntrega = forma;
        r.delivery->pagamento->troco = troco;
        vendas->saveOrUpdate(r);
        return VendaStoreFactory::fromDto(vendas->getById(r.base->id));
    }
    // The payment page finishes the sale, as the counter's does.
    void paginaFinaliza() {
        dialogos->finalizarNoPagamento = true;
        dialogos->aoPagar = [this](VendaStore& v) {
            db()->execute("UPDATE venda SET data_hora_finalizada = ?, delivery_status = ? WHERE id_venda = ?",
                          {BaseDtoTime::toColumn(BaseDtoTime::now()), EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::finalizado),
                           v.base().id});
        };
    }
    int relatoriosAoApp() const { return appEntregador.app.requestsTo(QStringLiteral("Pedido/finalizarEntrega")).size(); }
};

// The payment page opens with what the customer said they would pay: the cash handed over for
// change, else the total; the page's sale is the stored one, finished.
TEST_F(DeliveryFinalizacaoTest, ThePaymentPageOpensWithWhatTheCustomerSaidTheyPay) {
    using F = EnumDeliveryFormaPagamentoEntrega;
    struct Caso {
        std::optional<F> forma;
        double troco;
        std::optional<EnumFormaPagamento> pagamento;
        double valor;
    };
    const Caso casos[] = {
        {F::dinheiro, 50, EnumFormaPagamento::dinheiro, 50},
        {F::dinheiro, 0, EnumFormaPagamento::dinheiro, 37.5},
        {F::cartao, 0, EnumFormaPagamento::cartaoCredito, 37.5},
        {F::pix, 0, EnumFormaPagamento::pix, 37.5},
        {std::nullopt, 0, std::nullopt, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        const std::shared_ptr<VendaStore> p = cobradoNaEntrega(caso.forma, caso.troco);
        EXPECT_FALSE(ScreenTest::await(controller->finalizarVenda(p->base().id)));
        const std::shared_ptr<VendaStore> naPagina = dialogos->vendaNoPagamento;
        ASSERT_TRUE(naPagina);
        EXPECT_NE(naPagina, p);
        EXPECT_EQ(naPagina->delivery()->status(), EnumDeliveryPedidoStatus::finalizado);
        const FormasPagamentoStores formas = naPagina->pagamento()->formasPagamentos();
        ASSERT_EQ(formas.size(), caso.pagamento ? 1 : 0);
        if (!caso.pagamento) continue;
        EXPECT_EQ(formas.first()->formaPagamento(), caso.pagamento);
        EXPECT_DOUBLE_EQ(formas.first()->valor(), caso.valor);
        EXPECT_DOUBLE_EQ(formas.first()->valorVenda(), 37.5);
    }
}

// A sale with a pending payment order opens the page with its payments as they are.
TEST_F(DeliveryFinalizacaoTest, APendingPaymentOrderKeepsThePaymentsAsStored) {
    const std::shared_ptr<VendaStore> p = cobradoNaEntrega(EnumDeliveryFormaPagamentoEntrega::cartao);
    db()->execute("INSERT INTO venda_ordem_pagamento (id_venda_ordem_pagamento, id_venda, id_ordem_pagamento, nome_pos, status) "
                  "VALUES ('op1', ?, 12, 'POS 1', 0)",
                  {p->base().id});
    ScreenTest::await(controller->finalizarVenda(p->base().id));
    EXPECT_TRUE(dialogos->vendaNoPagamento->pagamento()->formasPagamentos().isEmpty());
}

// Left without finishing, the order keeps what is stored and nothing is told; a finished order
// goes through the page again only when the driver app has it.
TEST_F(DeliveryFinalizacaoTest, LeavingThePageFinishesNothingAndAFinishedOrderIsRefused) {
    const std::shared_ptr<VendaStore> p = cobradoNaEntrega(EnumDeliveryFormaPagamentoEntrega::dinheiro);
    EXPECT_EQ(aplicar(p, EnumDeliveryPedidoStatus::finalizado), std::nullopt);
    EXPECT_EQ(dialogos->abertos, QStringList{"pagamento"});
    EXPECT_EQ(p->delivery()->status(), EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::prontoParaRetirar);

    db()->execute("UPDATE venda SET data_hora_finalizada = ? WHERE id_venda = ?", {BaseDtoTime::toColumn(BaseDtoTime::now()), p->base().id});
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->finalizarVenda(p->base().id)); }), "Pedido já finalizado.");
    db()->execute("UPDATE venda SET id_pedido_app_entregador = 'app-1' WHERE id_venda = ?", {p->base().id});
    EXPECT_FALSE(ScreenTest::await(controller->finalizarVenda(p->base().id)));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->finalizarVenda(QStringLiteral("nenhuma"))); }),
              "Não foi possível buscar o pedido.");
}

// The next-step action holds the guard while the payment page finishes a driver-app order: the
// report to the app is still made, and its failure is offered again in the stepper, whose
// retry runs under that same guard.
TEST_F(DeliveryFinalizacaoTest, TheDriverAppHearsOfTheFinishedSaleUnderTheCallersGuard) {
    rovixLigado();
    paginaFinaliza();
    const auto noApp = [&] {
        const std::shared_ptr<VendaStore> p = cobradoNaEntrega(EnumDeliveryFormaPagamentoEntrega::dinheiro);
        VendaDto r = *vendas->getById(p->base().id);
        r.entregador = entregadoraNoApp();
        r.delivery->idPedidoAppEntregador = QStringLiteral("app-1");
        r.delivery->statusRovix = EnumStatusEntregaRovix::aceito;
        vendas->updateStatusPedidoDelivery(r);
        return VendaStoreFactory::fromDto(vendas->getById(p->base().id));
    };
    const auto proximoPasso = [&](const std::shared_ptr<VendaStore>& p) {
        std::function<QCoro::Task<>()> acao = [&, p]() -> QCoro::Task<> {
            QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> passo = controller->atualizarStatusPedido(p, EnumDeliveryPedidoStatus::finalizado);
            co_await std::move(passo);
        };
        ScreenTest::await(controller->executingAction(acao));
    };

    appEntregador.app.script(QStringLiteral("PUT"), QStringLiteral("Pedido/finalizarEntrega"), {LoopbackResponse::of(200, pedidoRespondido())});
    const std::shared_ptr<VendaStore> entregue = noApp();
    proximoPasso(entregue);
    EXPECT_EQ(relatoriosAoApp(), 1);
    EXPECT_TRUE(dialogos->abertos.contains("Finalizando entrega..."));
    EXPECT_EQ(entregue->delivery()->status(), EnumDeliveryPedidoStatus::finalizado);
    EXPECT_TRUE(entregue->vendaFinalizada());

    // The app fails once; the stepper's one retry reaches it.
    appEntregador.app.script(QStringLiteral("PUT"), QStringLiteral("Pedido/finalizarEntrega"),
                             {LoopbackResponse::of(500, R"({"message":"fora"})"), LoopbackResponse::of(200, pedidoRespondido())});
    dialogos->tentativasNoStepper = 1;
    const std::shared_ptr<VendaStore> outro = noApp();
    proximoPasso(outro);
    EXPECT_TRUE(dialogos->abertos.contains("Erro ao finalizar entrega, deseja continuar mesmo assim?"));
    EXPECT_EQ(dialogos->falhasNoStepper, 0);
    EXPECT_EQ(relatoriosAoApp(), 3);
    EXPECT_FALSE(controller->isExecutingAction());
}

}  // namespace delivery_controller_finalizacao_test
