/*
 * Charges a sale's payments through the counter controller against a scripted POS hub, recorded
 * dialogs and a captured receipt printer, and checks which payments end up holding a transaction.
 * A case links its terminals or writes its settings first, then builds the controller, queues the
 * hub's scripts and builds the sale, and runs the charge last. The charge is awaited to its end,
 * so a press on the stepper dialog has to be registered with whenShown before it starts. Outcomes
 * are read from the hub's recorded orders, the questions put to the dialogs and the NSU left on
 * each payment.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <chrono>
#include <future>

#include "app/modules/pdv/components/pdv_transacao_dialogos.h"
#include "app/modules/pdv/testdata/pdv_controller_transacao_fixture.h"
#include "testing/test_deployment_settings.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"

namespace pdv_controller_transacao_test {

using Desfecho = PagamentoHubFake::Desfecho;
using StatusPix = EnumStatusQrCodePixContaDigitalDialog;

class ProcessarTransacaoTest : public PdvControllerTransacaoTest {
protected:
    // The list is taken by value but holds shared stores, so a transaction written during the
    // charge is seen through the caller's own list, and the same list can be given again for a
    // second attempt. An exception from the charge comes out of the await.
    bool processar(FormasPagamentoStores pagamentos) {
        return ScreenTest::await(controller->ProcessarTransacao(contexto(), std::move(pagamentos)));
    }
    // "-" stands for no active transaction, so that case can't be mistaken for a transaction whose
    // NSU is empty.
    static QString nsu(const std::shared_ptr<VendaFormaPagamentoStore>& p) {
        return p->transacaoAtiva() ? p->transacao()->nsuTransacao : QStringLiteral("-");
    }
    // Writes the one settings row under a fixed id; the tests that need another token or switch
    // update that row afterwards. The row reaches a controller only through
    // carregarContaDigitalConfig, so it has to be written before that call.
    void contaDigital(bool pixPdv, const char* formas = "[0,3]") {
        VendaBancoFixture::inserir(*db(), "config_conta_digital",
                                   {{"id_config_conta_digital", "cd1"},
                                    {"habilitado", 1},
                                    {"token", "tok-cd"},
                                    {"habilitado_pix_pdv", pixPdv ? 1 : 0},
                                    {"catalogo_formas_pagamento", "[]"},
                                    {"entregador_formas_pagamento", "[]"},
                                    {"caixa_formas_pagamento", formas},
                                    {"autoatendimento_formas_pagamento", "[]"}});
    }
};

TEST_F(ProcessarTransacaoTest, NothingIsChargedWhereTheSaleTakesNoChargeNow) {
    vincularPos("pos1", "Maquininha 1");
    criarController();
    EXPECT_TRUE(processar({})) << "an empty list";

    // The id and the creation date set on the base are what make this payment count as saved; the
    // sale is otherwise one debit of 50, which would be charged.
    FormasPagamentoStores salvos = venda(50, {{EnumFormaPagamento::cartaoDebito, 50}});
    salvos.first()->setBase(BaseStoreFields(QStringLiteral("pag-1"), QDateTime(QDate(2026, 1, 1), QTime(9, 0))));
    EXPECT_TRUE(processar(salvos)) << "every payment already saved";

    // The sale's type alone doesn't settle it: the delivery put on the controller's sale also says
    // the order goes to an address, and the payment is then left for the delivery.
    FormasPagamentoStores entrega = venda(50, {{EnumFormaPagamento::cartaoCredito, 50}}, EnumTipoVenda::delivery);
    auto delivery = std::make_shared<VendaDeliveryStore>();
    delivery->setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
    controller->venda()->setDelivery(delivery);
    EXPECT_TRUE(processar(entrega)) << "delivered at the address and charged on delivery";

    // Read once after the three runs, as the hub and the dialogs keep their records across them:
    // one order or question from any of the three would fail here.
    EXPECT_TRUE(hub->pedidos.isEmpty());
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("StepperLoadingDialog")));
    EXPECT_TRUE(dialogos->perguntas.isEmpty());
}

TEST_F(ProcessarTransacaoTest, EachPaymentIsChargedOnTheOneTerminalInTurnAndItsReceiptPrinted) {
    vincularPos("pos1", "Maquininha 1");
    criarController();
    // Scripts are used up in the order they are queued, so this one serves the debit of 30 and the
    // next one the credit of 50. The pause between messages keeps the first charge running long
    // enough for its labels to be read.
    PagamentoHubFake::Roteiro comStatus;
    comStatus.status = {QStringLiteral("Insira o cartão")};
    comStatus.aviso = std::pair{QStringLiteral("Cartão com chip"), QStringLiteral("POS")};
    comStatus.intervaloMs = 40;
    hub->roteirizar(comStatus);
    PagamentoHubFake::Roteiro semMarca;
    semMarca.bandeira = QStringLiteral("77");
    hub->roteirizar(semMarca);
    FormasPagamentoStores p = venda(80, {{EnumFormaPagamento::cartaoDebito, 30}, {EnumFormaPagamento::cartaoCredito, 50}});
    QStringList rotulos;
    // Runs while processar is still waiting below. The labels are copied out here because the
    // dialog is gone by the time the charge returns, and the wait for the first order makes sure
    // step 1 is running and step 2 still waiting.
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        ScreenTest::waitFor([&] { return hub->pedidos.size() == 1; });
        ScreenTest::saveScreenshot(QStringLiteral("processar_transacao_cobrando"));
        for (QLabel* l : ScreenTest::find(QStringLiteral("StepperLoadingDialog"))->findChildren<QLabel*>())
            rotulos << l->text();
    });

    EXPECT_TRUE(processar(p));
    // The running step reads the charge's message; the one waiting, its payment.
    EXPECT_EQ(rotulos.size(), 2) << rotulos.join(" | ").toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Pagamento 2/2 de ") + DoubleExtension::money(50)))
        << rotulos.join(" | ").toStdString();
    // The size is asserted, not just expected, because the lines below index both orders.
    ASSERT_EQ(hub->pedidos.size(), 2);
    EXPECT_EQ(hub->pedidos[0].codigoExterno, QStringLiteral("pag-1"));
    EXPECT_EQ(hub->posCobrancas[1].nome, QStringLiteral("Maquininha 1"));
    EXPECT_EQ(dialogos->perguntas, (QStringList{"POS: Cartão com chip", "parcelamento"}))
        << "no terminal asked with one alone; the credit card's instalments";
    EXPECT_EQ(nsu(p[0]), QStringLiteral("NSU0001"));
    EXPECT_EQ(p[0]->transacao()->idPagamentoIntegradoAplicativo, QStringLiteral("pos1"));
    EXPECT_EQ(p[0]->bandeiraCartao(), EnumBandeiraCartao::mastercard);
    EXPECT_EQ(p[0]->cnpjInstituicaoFinanceira(), QStringLiteral("01027058000191"));
    EXPECT_EQ(p[1]->bandeiraCartao(), EnumBandeiraCartao::outros) << "a brand code without a match";
    EXPECT_TRUE(impressora.esperarJobs(2)) << "one POS receipt per payment";
}

TEST_F(ProcessarTransacaoTest, CancellingTheSecondChargeAbortsItOnThePosAndKeepsTheFirst) {
    vincularPos("pos1", "Maquininha 1");
    criarController(false);
    // An empty script is a charge approved with the fake's defaults: the 30 goes through and gets
    // NSU0001. The slow script queued after it then falls to the 50, and its three messages leave
    // time to press CANCELAR between them.
    hub->roteirizar({});
    PagamentoHubFake::Roteiro lento;
    lento.status = {QStringLiteral("Aguardando cartão"), QStringLiteral("Aguardando senha"), QStringLiteral("Processando")};
    lento.intervaloMs = 150;
    hub->roteirizar(lento);
    FormasPagamentoStores p = venda(80, {{EnumFormaPagamento::cartaoDebito, 30}, {EnumFormaPagamento::cartaoDebito, 50}});
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget*) {
        // The second order only exists once the first charge is over, so the press can't hit the
        // payment that has to be kept.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->pedidos.size() == 2; }));
        ScreenTest::click(botaoCobrancaPos(QStringLiteral("CANCELAR")));
        // The charge ends in error at the hub's next message; CANCELAR then closes the dialog.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")) &&
                                                     ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"))->isEnabled(); }));
        ScreenTest::saveScreenshot(QStringLiteral("processar_transacao_cancelada"));
        ScreenTest::click(botaoCobrancaPos(QStringLiteral("CANCELAR")));
    });

    EXPECT_FALSE(processar(p));
    EXPECT_EQ(hub->abortos(), 1);
    EXPECT_EQ(nsu(p[0]), QStringLiteral("NSU0001"));
    EXPECT_EQ(nsu(p[1]), QStringLiteral("-"));

    // The next attempt skips the payment already charged.
    EXPECT_TRUE(processar(p));
    // Two orders from the first attempt and one from this one: had the 30 been charged again there
    // would be four. No script is left for the new order, so it is approved by default, and it
    // gets NSU0002 because the aborted charge used up no number.
    EXPECT_EQ(hub->pedidos.size(), 3);
    EXPECT_EQ(nsu(p[0]), QStringLiteral("NSU0001"));
    EXPECT_EQ(nsu(p[1]), QStringLiteral("NSU0002"));
}

TEST_F(ProcessarTransacaoTest, ADeclinedChargeIsRetriedFromItsStep) {
    vincularPos("pos1", "Maquininha 1");
    vincularPos("pos2", "Maquininha 2");
    criarController(false);
    PagamentoHubFake::Roteiro negada;
    negada.desfecho = Desfecho::recusada;
    // Only the first order is scripted to be declined; the retry finds the queue empty and is
    // approved.
    hub->roteirizar(negada);
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoDebito, 30}});
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget* dialogo) {
        // Failed: both the retry and the action button are offered once the charge came back.
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            QAbstractButton* b = ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE"));
            QAbstractButton* acao = ScreenTest::find<QAbstractButton>(QStringLiteral("btn acao cobranca pos"));
            return hub->pedidos.size() == 1 && b && b->isEnabled() && acao && acao->isEnabled();
        }));
        EXPECT_TRUE(dialogo->isVisible());
        ScreenTest::saveScreenshot(QStringLiteral("processar_transacao_negada"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("TENTAR NOVAMENTE")));
    });
    // One payment, two orders: the declined one and the retry. The terminal is asked for again at
    // the retry, so a customer's card can be tried on the other one.
    EXPECT_TRUE(processar(p));
    EXPECT_EQ(hub->pedidos.size(), 2);
    EXPECT_EQ(dialogos->perguntas, (QStringList{"Forma de pagamento 1/1", "Forma de pagamento 1/1"}))
        << "the terminal chosen among two, at each try";
    // The last linked terminal, not the first, so the answer given in the dialog is what reached
    // the hub.
    EXPECT_EQ(hub->posCobrancas.last().nome, QStringLiteral("Maquininha 2"));
}

TEST_F(ProcessarTransacaoTest, OkOnAReceiptFailureKeepsTheChargeAndGoesOnWithTheNextPayment) {
    NetworkPrinterCapture recusa(NetworkPrinterCapture::Modo::recusar);
    vincularPos("pos1", "Maquininha 1");
    // The receipt printer is pointed at an address that refuses connections, before the controller
    // is built: each charge is approved and then fails at its receipt.
    impressao.impressora->dados = comprovante_fixture::impressoraDeRede(recusa.endereco());
    criarController();
    FormasPagamentoStores p = venda(80, {{EnumFormaPagamento::cartaoDebito, 30}, {EnumFormaPagamento::cartaoDebito, 50}});
    int oks = 0;
    // Registers itself again, since one registration covers one showing of the dialog; that is why
    // it is a named std::function. Press 1 makes oks 1 and waits for the next showing, press 2
    // makes it 2 and registers nothing more. It is captured by reference and has to outlive the
    // await below.
    std::function<void(QWidget*)> aceitar = [&](QWidget*) {
        QAbstractButton* ok = botaoCobrancaPos(QStringLiteral("OK"));
        ASSERT_TRUE(ok);
        if (++oks == 1) ScreenTest::saveScreenshot(QStringLiteral("processar_transacao_falha_impressora"));
        ScreenTest::click(ok);
        if (oks == 1) ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), aceitar);
    };
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), aceitar);
    EXPECT_TRUE(processar(p)) << "every payment has its transaction";
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(nsu(p[0]), QStringLiteral("NSU0001"));
    EXPECT_EQ(nsu(p[1]), QStringLiteral("NSU0002"));
}

// The failed step's worker is held just after the failure is on the step, before its run has
// ended: an "OK" pressed then would be lost (the run still going ignores the start it asks for)
// and leave the charges stopped with no button to go on.
TEST_F(ProcessarTransacaoTest, OkOnAReceiptFailureWaitsUntilTheFailedRunHasEnded) {
    NetworkPrinterCapture recusa(NetworkPrinterCapture::Modo::recusar);
    vincularPos("pos1", "Maquininha 1");
    impressao.impressora->dados = comprovante_fixture::impressoraDeRede(recusa.endereco());
    criarController();
    // A charge slow enough on the clock for the steps to be watched before any of them fails.
    PagamentoHubFake::Roteiro lento;
    lento.intervaloMs = 1000;
    hub->roteirizar(lento);
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoDebito, 30}});
    // The failed worker waits on this future until the test has looked at the button. It is a
    // shared_future because each step's handler keeps its own copy to wait on.
    std::promise<void> soltar;
    const std::shared_future<void> solto = soltar.get_future().share();
    std::atomic<bool> segurado{false};
    // Starts as true so that the test fails if the button was never looked at.
    bool habilitadoAntesDoFim = true;
    bool okPressionado = false;
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [&](QWidget* shown) {
        const StepperLoadingController& controller = qobject_cast<StepperLoadingDialog*>(shown)->controller();
        for (const std::shared_ptr<StepStore>& step : controller.steps()) {
            StepStore* s = step.get();
            const auto segurar = [s, solto, &segurado] {
                // Changes made on the GUI thread pass through: waiting there would freeze the very
                // dialog being watched. Of the worker's changes only one with both the error
                // status and its exception set counts, since the failure is then complete on the
                // step.
                if (QThread::currentThread() == qApp->thread() || !s->statusError() || !s->exception()) return;
                // exchange lets one change alone be held, however many follow. The 10 seconds
                // bound the wait, so an assertion that fails before the release delays the run and
                // doesn't hang it.
                if (!segurado.exchange(true)) solto.wait_for(std::chrono::seconds(10));
            };
            // The direct connection runs the handler on the thread that emits the change.
            // Delivered through the step's own thread instead, it would not stop the worker.
            QObject::connect(s, &StepStore::changed, s, segurar, Qt::DirectConnection);
        }
        QAbstractButton* ok = ScreenTest::shownWhen<QAbstractButton>(
            QStringLiteral("btn acao cobranca pos"), [](QAbstractButton* b) { return b->text() == QStringLiteral("OK"); });
        ASSERT_TRUE(ok);
        // Read while the worker is still held, which is the moment under test; the release has to
        // come after it.
        habilitadoAntesDoFim = ok->isEnabled();
        soltar.set_value();
        ok = botaoCobrancaPos(QStringLiteral("OK"));
        ASSERT_TRUE(ok);
        ScreenTest::click(ok);
        okPressionado = true;
    });
    EXPECT_TRUE(processar(p)) << "the charge stays and the run ends once OK is pressed";
    // Without a held worker the reading above proves nothing, so the test stops here.
    ASSERT_TRUE(segurado) << "the failure was on the step before it was watched";
    EXPECT_TRUE(okPressionado);
    EXPECT_FALSE(habilitadoAntesDoFim) << "OK could be pressed while the failed run was still ending";
    EXPECT_EQ(nsu(p[0]), QStringLiteral("NSU0001"));
}

TEST_F(ProcessarTransacaoTest, TheDigitalAccountPixComesFirstAndGoingOnWithoutItsConfirmationStillChargesTheCards) {
    // The answer decides both the result and the number of orders for a PIX of 30 and a debit of
    // 50. An open or unanswered PIX stops before the card, so 0 orders; going on unconfirmed
    // leaves the PIX out and charges the card, 1; going on with the POS charges both there, 2.
    struct Caso {
        const char* nome;
        std::optional<StatusPix> resposta;
        bool resultado;
        int cobrancas;
    } casos[] = {
        {"still open", StatusPix::pendente, false, 0},
        {"closed without an answer", std::nullopt, false, 0},
        {"on without the confirmation", StatusPix::continuarSemConfirmacao, true, 1},
        {"on with the POS", StatusPix::continuarComPagamentoIntegrado, true, 2},
    };
    vincularPos("pos1", "Maquininha 1");
    contaDigital(true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets a new controller, but the hub and the dialogs are shared by all four, so
        // their records are cleared too.
        criarController(false);
        controller->carregarContaDigitalConfig();
        hub->pedidos.clear();
        dialogos->perguntas.clear();
        dialogos->pix = {caso.resposta};
        FormasPagamentoStores p = venda(80, {{EnumFormaPagamento::pix, 30}, {EnumFormaPagamento::cartaoDebito, 50}});
        EXPECT_EQ(processar(p), caso.resultado);
        EXPECT_EQ(dialogos->perguntas.value(0), QStringLiteral("pix tok-cd 1"));
        EXPECT_EQ(hub->pedidos.size(), caso.cobrancas);
        if (caso.cobrancas == 1) {
            EXPECT_EQ(hub->pedidos[0].codigoExterno, QStringLiteral("pag-2")) << "the card only";
        }
    }

    // A new controller has to load the settings again to see the switch turned off. The PIX then
    // passes without the digital account's dialog being asked.
    db()->execute("UPDATE config_conta_digital SET habilitado_pix_pdv = 0");
    criarController(false);
    controller->carregarContaDigitalConfig();
    dialogos->perguntas.clear();
    EXPECT_TRUE(processar(venda(30, {{EnumFormaPagamento::pix, 30}})));
    EXPECT_TRUE(dialogos->perguntas.isEmpty()) << "no digital-account PIX while it is off at the counter";
}

TEST_F(ProcessarTransacaoTest, ThePixPaymentIsChargedAtTheDigitalAccountThroughItsDialogAndConfirmedByItself) {
    TestDeploymentSettings::install();
    ContaDigitalStandIn conta;
    ContaDigitalApi::forgetJwks();
    // One answer still unpaid and the next one paid, so the dialog has to ask more than once.
    conta.setPollsUntilPaid(1);
    contaDigital(true);
    db()->execute("UPDATE config_conta_digital SET token = ?", {QString::fromLatin1(ContaDigitalServer::kToken)});
    // The real dialogs over the real service take the place of the recorded ones, and are set
    // before the controller is built.
    dialogosDaTela = std::make_shared<PdvTransacaoDialogos>(nullptr, std::make_shared<ContaDigitalService>());
    criarController(false);
    controller->carregarContaDigitalConfig();
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::pix, 30}});
    // The clock runs by itself: the dialog asks every second, and closes 6 seconds after the
    // second answer said paid.
    EXPECT_TRUE(processar(p));
    EXPECT_EQ(controller->statusQrCodePixContaDigital(), StatusPix::paga);
    ASSERT_TRUE(p[0]->transacaoAtiva());
    EXPECT_EQ(p[0]->transacao()->idFaturaContaDigital, ContaDigitalServer::kPrimeiraFatura);
    EXPECT_EQ(nsu(p[0]), QStringLiteral("E18236120202612281016s0%1").arg(ContaDigitalServer::kPrimeiraFatura));
    EXPECT_EQ(conta.receivedCharges().first()["valor_cobrado"], 30.0);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("QrCodePixContaDigitalDialog")));
}

TEST_F(ProcessarTransacaoTest, TheKioskChargesOnlyOnItsOwnTerminal) {
    vincularPos("pos1", "Maquininha 1");
    criarController(false);
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoCredito, 30}}, EnumTipoVenda::autoatendimento);
    // The await passes the controller's exception on. ADD_FAILURE is reached only when the charge
    // returned, whatever its result; a linked counter terminal must not stand in for the kiosk's
    // own.
    try {
        processar(p);
        ADD_FAILURE() << "charged without the kiosk's terminal";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum POS selecionado."));
    }
    EXPECT_TRUE(hub->pedidos.isEmpty());
}

}  // namespace pdv_controller_transacao_test
