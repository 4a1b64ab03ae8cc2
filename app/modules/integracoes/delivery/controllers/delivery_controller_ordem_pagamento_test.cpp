#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "testing/app_exception_message.h"

namespace delivery_controller_ordem_pagamento_test {

// A sale service whose saves fail once the sale holds an order the service numbered: the save
// after a sent order.
class VendaServiceSemGravarOrdem : public VendaService {
public:
    using VendaService::VendaService;
    VendaDto saveOrUpdate(VendaDto& venda, const QList<VendaDto>& finalizadas = {}) override {
        for (const VendaOrdemPagamentoDto& o : venda.ordensPagamento)
            if (o.idOrdemPagamento != VendaOrdemPagamentoDto::kNumeroNaoConfirmado)
                throw AppException(QStringLiteral("Erro no banco de dados."));
        return VendaService::saveOrUpdate(venda, finalizadas);
    }
};

// A pick-up order charged on delivery, the payment-order service knowing the counter's POS.
class DeliveryOrdemPagamentoTest : public DeliveryAcoesTest {
protected:
    void SetUp() override {
        DeliveryAcoesTest::SetUp();
        ordens.acceptPaymentOrders();
        ordens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-7"));
    }
    void posLigado() {
        db()->execute("INSERT OR IGNORE INTO config_ordem_pagamento_pos (id_config_ordem_pagamento_pos, id_pos, nome, serial) "
                      "VALUES ('p7', 7, 'Balcão', 'SN-7')");
    }
    static OrdemPagamentoConfigPosDto balcao() {
        return OrdemPagamentoConfigPosDto{.base = {.id = QStringLiteral("p7")}, .idPos = 7, .nome = QStringLiteral("Balcão"),
                                          .serial = QStringLiteral("SN-7")};
    }
    static OrdemPagamentoConfigPosDto ignorar() {
        return OrdemPagamentoConfigPosDto{.base = {.id = QStringLiteral("IGNORAR")}, .idPos = 0, .nome = QStringLiteral("IGNORAR"),
                                          .serial = QStringLiteral("IGNORAR")};
    }
    std::shared_ptr<VendaStore> emPreparo(const QString& iFoodId = QString()) {
        return pedido(EnumDeliveryPedidoStatus::emPreparo, iFoodId, EnumDeliveryTipoEntrega::retiradaNoLocal,
                      EnumDeliveryMomentoCobranca::cobrancaNaEntrega);
    }
    QList<VendaOrdemPagamentoDto> ordensGravadas(const VendaStore& p) { return vendas->getById(p.base().id)->ordensPagamento; }
    int exclusoes() const {
        int n = 0;
        for (const LoopbackRequest& r : ordens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/1"))) n += r.method == QLatin1String("DELETE");
        return n;
    }
};

// Ready to pick up, an order charged on delivery offers the POS terminals first: none linked
// goes on without asking, a closed choice leaves the status, "IGNORAR" goes on sending nothing,
// and a POS chosen gets exactly one pending order saved with the sale.
TEST_F(DeliveryOrdemPagamentoTest, ReadyToPickUpOffersThePosFirst) {
    struct Caso {
        const char* nome;
        bool ligado;
        std::optional<OrdemPagamentoConfigPosDto> escolha;
        EnumDeliveryPedidoStatus status;
        int ordens;
    };
    const Caso casos[] = {
        {"sem POS", false, std::nullopt, EnumDeliveryPedidoStatus::prontoParaRetirar, 0},
        {"fechado", true, std::nullopt, EnumDeliveryPedidoStatus::emPreparo, 0},
        {"IGNORAR", true, ignorar(), EnumDeliveryPedidoStatus::prontoParaRetirar, 0},
        {"Balcão", true, balcao(), EnumDeliveryPedidoStatus::prontoParaRetirar, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.ligado) posLigado();
        dialogos->abertos.clear();
        dialogos->posEscolhido = caso.escolha;
        const int antes = ordens.livePaymentOrders();
        const std::shared_ptr<VendaStore> p = emPreparo();
        EXPECT_EQ(aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar), std::nullopt);
        EXPECT_EQ(dialogos->abertos.contains("Ordem de Pagamento (1 POS, IGNORAR)"), caso.ligado);
        EXPECT_EQ(statusGravado(*p), caso.status);
        EXPECT_EQ(p->delivery()->status(), caso.status);
        EXPECT_EQ(ordens.livePaymentOrders() - antes, caso.ordens);
        const QList<VendaOrdemPagamentoDto> gravadas = ordensGravadas(*p);
        ASSERT_EQ(gravadas.size(), caso.ordens);
        ASSERT_EQ(p->ordensPagamento().size(), caso.ordens);
        if (caso.ordens == 0) continue;
        EXPECT_EQ(gravadas.first().status, EnumStatusOrdemPagamento::pendente);
        EXPECT_EQ(gravadas.first().nomePOS, "Balcão");
        EXPECT_EQ(p->ordensPagamento().first()->idOrdemPagamento, gravadas.first().idOrdemPagamento);
        EXPECT_EQ(p->versao(), vendas->getById(p->base().id)->versao);
    }
}

// The order goes out with the sale's stored status: a marketplace that then refuses leaves
// the status as shown, and the retry sends no second order.
TEST_F(DeliveryOrdemPagamentoTest, ALaterRefusalKeepsTheStatusAndTheRetrySendsNoSecondOrder) {
    posLigado();
    dialogos->posEscolhido = balcao();
    const std::shared_ptr<VendaStore> p = emPreparo(QStringLiteral("o-1"));
    iFood.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/orders/o-1/readyToPickup"),
                           {LoopbackResponse::of(422, R"({"code":"Unprocessable","message":"recusado"})")});
    EXPECT_FALSE(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar); }).isEmpty());
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(p->delivery()->status(), EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(ordensGravadas(*p).size(), 1);
    EXPECT_EQ(ordens.livePaymentOrders(), 1);

    dialogos->abertos.clear();
    aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_FALSE(dialogos->abertos.contains("Ordem de Pagamento (1 POS, IGNORAR)"));
    EXPECT_EQ(ordensGravadas(*p).size(), 1);
    EXPECT_EQ(ordens.livePaymentOrders(), 1);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::prontoParaRetirar);
}

// A save that fails after the order was sent withdraws it at the service before the failure
// is shown: no order is left open that the sale does not list.
TEST_F(DeliveryOrdemPagamentoTest, AFailedSaveAfterTheSendWithdrawsTheOrder) {
    posLigado();
    dialogos->posEscolhido = balcao();
    const std::shared_ptr<VendaStore> p = emPreparo();
    const std::shared_ptr<DeliveryController> semGravar = novoController(std::make_shared<VendaServiceSemGravarOrdem>(dependencias()));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(semGravar->atualizarStatusPedido(p, EnumDeliveryPedidoStatus::prontoParaRetirar)); }),
              "Erro no banco de dados.");
    EXPECT_EQ(exclusoes(), 1);
    EXPECT_EQ(ordens.livePaymentOrders(), 0);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::emPreparo);
}

// An order the service would not withdraw after that failed save is named to the operator, who
// must cancel it on the POS: nothing here lists it any more.
TEST_F(DeliveryOrdemPagamentoTest, AnOrderTheServiceWouldNotWithdrawIsNamed) {
    posLigado();
    dialogos->posEscolhido = balcao();
    ordens.troublePaymentOrder(1, 500);
    const std::shared_ptr<VendaStore> p = emPreparo();
    const std::shared_ptr<DeliveryController> semGravar = novoController(std::make_shared<VendaServiceSemGravarOrdem>(dependencias()));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(semGravar->atualizarStatusPedido(p, EnumDeliveryPedidoStatus::prontoParaRetirar)); }),
              "Erro no banco de dados.\nA ordem de pagamento 1 enviada ao POS \"Balcão\" não pôde ser cancelada: cancele-a no POS.");
    EXPECT_GE(exclusoes(), 1);
    EXPECT_EQ(ordens.livePaymentOrders(), 1);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::emPreparo);
}

// An answer of the service that never came leaves the order it may have made on the sale: the
// retry settles that order under its key instead of sending a second one to the POS.
TEST_F(DeliveryOrdemPagamentoTest, ARetryAfterAnUnansweredSendMakesNoSecondOrder) {
    posLigado();
    dialogos->posEscolhido = balcao();
    const std::shared_ptr<VendaStore> p = emPreparo();
    ordens.faultNextPaymentOrderAnswer(OskelApiServer::PaymentOrderAnswerFault::cut);
    EXPECT_EQ(appExceptionMessage([&] { aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar); }),
              EnvioOrdemPagamentoVenda::kEnvioNaoConfirmado);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::emPreparo);

    aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar);
    EXPECT_EQ(ordens.livePaymentOrders(), 1);
    const QList<VendaOrdemPagamentoDto> gravadas = ordensGravadas(*p);
    ASSERT_EQ(gravadas.size(), 1);
    EXPECT_EQ(gravadas.first().idOrdemPagamento, 1);
    EXPECT_EQ(gravadas.first().status, EnumStatusOrdemPagamento::pendente);
    ASSERT_EQ(p->ordensPagamento().size(), 1);
    EXPECT_EQ(statusGravado(*p), EnumDeliveryPedidoStatus::prontoParaRetirar);
}

// Removing a payment order cancels it at the service and keeps it on the sale as cancelled.
TEST_F(DeliveryOrdemPagamentoTest, ARemovedOrderStaysCancelled) {
    posLigado();
    dialogos->posEscolhido = balcao();
    const std::shared_ptr<VendaStore> p = emPreparo();
    aplicar(p, EnumDeliveryPedidoStatus::prontoParaRetirar);
    ASSERT_EQ(p->ordensPagamento().size(), 1);
    const std::shared_ptr<VendaOrdemPagamentoStore> ordem = p->ordensPagamento().first();
    ScreenTest::await(controller->removerOrdemPagamento(p, ordem));
    EXPECT_TRUE(ordem->cancelada());
    EXPECT_EQ(ordens.livePaymentOrders(), 0);
    const QList<VendaOrdemPagamentoDto> gravadas = ordensGravadas(*p);
    ASSERT_EQ(gravadas.size(), 1);
    EXPECT_EQ(gravadas.first().status, EnumStatusOrdemPagamento::cancelada);
}

}  // namespace delivery_controller_ordem_pagamento_test
