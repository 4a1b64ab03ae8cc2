/*
 * Exercises the controller through its public calls, from creation and polling to payment, failed
 * queries and cancellation. A test fills the sale with vender, opens the controller with abrir and
 * moves time with segundo, then checks the controller's state, the sale's payments and the
 * requests the account received. vender comes before abrir because loading reads the payments,
 * while answers for a given charge are scripted after abrir, once its invoice number exists. The
 * test body decides when ticks happen, so they can be counted exactly.
 */
#include "app/modules/integracoes/conta_digital/controllers/qr_code_pix_conta_digital_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/integracoes/conta_digital/testdata/pagamentos_pix_de_teste.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace qr_code_pix_conta_digital_controller_test {

using Status = EnumStatusContaDigitalConbranca;
using Resultado = EnumStatusQrCodePixContaDigitalDialog;

// The controller against the digital account's stand-in, on a manual clock; the operator's
// answers to the failed-query question are scripted.
class QrCodePixContaDigitalControllerTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        ContaDigitalApi::forgetJwks();
        DadosEmpresaDto empresa;
        // This name is expected back as nome_fantasia in the charges sent.
        empresa.nome = QStringLiteral("Mercado Boa Vista");
        app.setDadosEmpresa(empresa);
    }
    void TearDown() override {
        // The controller goes first, while the clock, the account and the sale it uses still
        // exist.
        controller.reset();
        WorkingFolderTest::TearDown();
    }

    void vender(const QList<double>& valores) { venderEmPix(*venda, valores); }
    std::shared_ptr<VendaFormaPagamentoStore> pagamento(int i) const { return venda->pagamento()->formasPagamentos()[i]; }

    // Builds a new controller and waits for its load, so on return there are charges or an error.
    // The recorded questions and result are not cleared, which is why tests that open more than
    // once reset them.
    void abrir(bool quiosque = false) {
        QrCodePixContaDigitalController::Dependencias d;
        d.service = std::make_shared<ContaDigitalService>();
        d.app = &app;
        // Records the question with its two labels as "[confirm|cancel]" and takes the next
        // scripted answer. With none left it answers false, which is "Tentar novamente".
        d.perguntar = [this](QWidget*, QString mensagem, QString confirmar, QString cancelar) -> QCoro::Task<bool> {
            perguntas << mensagem + QStringLiteral(" [") + confirmar + QStringLiteral("|") + cancelar + QStringLiteral("]");
            co_return respostas.isEmpty() ? false : respostas.takeFirst();
        };
        // The dialog's cancellation is merely counted here and cancels no charge, so a test can
        // tell that it was called.
        controller = std::make_unique<QrCodePixContaDigitalController>(
            quiosque, [this]() -> QCoro::Task<> {
                ++cancelamentosDoDialogo;
                co_return;
            },
            QString::fromLatin1(ContaDigitalServer::kToken), venda, d);
        QObject::connect(controller.get(), &QrCodePixContaDigitalController::fechar,
                         [this](Resultado r) { resultado = r; });
        ScreenTest::await(controller->load(nullptr));
    }

    qsizetype consultasDe(qint64 numero) const {
        qsizetype n = 0;
        // The comparison adds 1 for a matching path and 0 otherwise.
        for (const LoopbackRequest& r : conta.requests())
            n += r.path == QStringLiteral("/api/faturas/%1/status").arg(numero);
        return n;
    }
    // One second: the polling tick's query and its processing, when one starts.
    void segundo() {
        // One step of 1000 ms fires the polling and the countdown once if they are running. The
        // wait covers the question after a failed query too, and ends at once when no query was
        // started.
        relogio.advance(1000);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->consultaEmAndamento(); }));
    }
    qint64 numero(int i) const { return controller->contaDigitalCobrancasStore()[i]->idFatura(); }

    ManualClock relogio;
    ContaDigitalStandIn conta;
    AppController app;
    std::shared_ptr<VendaStore> venda = std::make_shared<VendaStore>();
    std::unique_ptr<QrCodePixContaDigitalController> controller;
    QStringList perguntas;
    QList<bool> respostas;
    int cancelamentosDoDialogo = 0;
    std::optional<Resultado> resultado;
};

TEST_F(QrCodePixContaDigitalControllerTest, TwoChargesArePolledInTurnAndEachPaidOneIsWrittenIntoItsPayment) {
    // With 2, a charge answers pending twice and paid on the third query.
    conta.setPollsUntilPaid(2);
    vender({10.0, 15.0});
    abrir();
    ASSERT_EQ(controller->contaDigitalCobrancasStore().size(), 2);
    // Sent at the same time, so they may arrive in either order.
    QList<nlohmann::ordered_json> enviadas = conta.receivedCharges();
    std::sort(enviadas.begin(), enviadas.end(), [](const auto& a, const auto& b) { return a["codigo_externo"] < b["codigo_externo"]; });
    EXPECT_EQ(enviadas[0]["itens"][0]["descricao"], "Parcela  1/2");
    EXPECT_EQ(enviadas[1]["itens"][0]["descricao"], "Parcela  2/2");
    EXPECT_EQ(enviadas[1]["codigo_externo"], "pag-2");
    EXPECT_EQ(enviadas[0]["nome_fantasia"], "Mercado Boa Vista");
    EXPECT_EQ(enviadas[0]["cliente"]["nome"], "Cliente não identificado");
    EXPECT_TRUE(QString::fromStdString(enviadas[0]["descricao"]).startsWith(QStringLiteral("Operação realizada no ")));
    EXPECT_TRUE(controller->isAguardandoPagamento());

    // The first two queries find the charge pending; the third, after the check below, finds it
    // paid.
    segundo();
    segundo();
    EXPECT_EQ(controller->cobrancaAtiva()->status(), Status::pendente);
    segundo();
    ASSERT_EQ(controller->cobrancaAtiva()->status(), Status::pago);
    EXPECT_EQ(consultasDe(numero(0)), 3);
    EXPECT_EQ(consultasDe(numero(1)), 0) << "only the active charge is asked for";
    const std::optional<VendaFormaPagamentoTransacaoStore>& transacao = pagamento(0)->transacao();
    ASSERT_TRUE(transacao.has_value());
    EXPECT_EQ(transacao->idFaturaContaDigital, numero(0));
    // The end-to-end id ends in the invoice number, so this also shows that the answer of the
    // right charge was written.
    EXPECT_EQ(transacao->nsuTransacao, QStringLiteral("E18236120202612281016s0%1").arg(numero(0)));
    EXPECT_EQ(transacao->parcelas, 1);
    EXPECT_EQ(transacao->idVendaFormaPagamento, QStringLiteral("pag-1"));
    // The controller stores local time; comparing in UTC makes the check independent of the
    // machine's time zone.
    EXPECT_EQ(transacao->dataHoraTransacao.toUTC(), QDateTime(QDate(2026, 12, 28), QTime(13, 15, 30), Qt::UTC));
    EXPECT_TRUE(pagamento(0)->transacaoAtiva());
    EXPECT_TRUE(pagamento(0)->modificado());
    EXPECT_EQ(pagamento(0)->cnpjInstituicaoFinanceira(), QStringLiteral("18236120000158"));
    EXPECT_EQ(pagamento(0)->nomeInstituicaoFinanceira(), QStringLiteral("Banco Conta Digital S.A."));
    // Paying the first charge must not touch the second payment.
    EXPECT_FALSE(pagamento(1)->transacao().has_value());

    // 5, 4, 3, 2, 1, 0 are shown; the move comes on the sixth tick.
    EXPECT_EQ(controller->segundosRestantesProximaCobranca(), 5);
    for (int i = 0; i < 5; ++i) segundo();
    EXPECT_EQ(controller->segundosRestantesProximaCobranca(), 0);
    EXPECT_EQ(controller->currentIndex(), 0);
    // The first tick after the payment found the charge settled and stopped the polling; the
    // countdown runs on its own timer.
    EXPECT_FALSE(controller->pollingAtivo());
    segundo();
    EXPECT_EQ(controller->currentIndex(), 1);
    EXPECT_TRUE(controller->pollingAtivo());
    // The second charge starts its own count and again needs three queries.
    for (int i = 0; i < 3; ++i) segundo();
    EXPECT_EQ(controller->cobrancaAtiva()->status(), Status::pago);
    EXPECT_TRUE(pagamento(1)->transacaoAtiva());
    // Five ticks bring the countdown to 0 without closing; the sixth, below, closes the dialog
    // because no charge is left.
    for (int i = 0; i < 5; ++i) segundo();
    EXPECT_FALSE(resultado.has_value());
    segundo();
    EXPECT_EQ(resultado, Resultado::paga);
    EXPECT_FALSE(controller->podeCancelar());
}

TEST_F(QrCodePixContaDigitalControllerTest, AFailedCreationShowsItsMessageAndTheRetryCreatesTheCharges) {
    vender({10.0});
    // An active transaction takes the sale's one payment out of those to be charged, so creation
    // fails before the service is called.
    VendaFormaPagamentoTransacaoStore ativa;
    ativa.idFaturaContaDigital = 55;
    pagamento(0)->setTransacao(ativa);
    abrir();
    EXPECT_TRUE(controller->isError());
    EXPECT_TRUE(controller->contaDigitalCobrancasStore().isEmpty());
    EXPECT_EQ(controller->mensagemError(),
              QStringLiteral("Nenhuma forma de pagamento Pix válida para criar a cobrança na Conta Digital."));
    EXPECT_TRUE(conta.receivedCharges().isEmpty());

    // Without the transaction the payment can be charged again, and now the account refuses one
    // creation.
    pagamento(0)->setTransacao(std::nullopt);
    conta.failCreation(1);
    ScreenTest::await(controller->tentarNovamente(nullptr));
    // The account's message replaces the one from the first attempt.
    EXPECT_EQ(controller->mensagemError(), QString::fromUtf8(ContaDigitalServer::kFalhaCriacao));
    EXPECT_FALSE(controller->isLoading());

    // The refusal was used up by the previous attempt, so this one succeeds, clears the error and
    // starts polling.
    ScreenTest::await(controller->tentarNovamente(nullptr));
    EXPECT_FALSE(controller->isError());
    ASSERT_EQ(controller->contaDigitalCobrancasStore().size(), 1);
    EXPECT_TRUE(controller->pollingAtivo());
}

TEST_F(QrCodePixContaDigitalControllerTest, StatusAnswersDecideBetweenWaitingAndExpiry) {
    vender({10.0});
    abrir();
    const qint64 primeira = numero(0);
    // The first answer is pending but already carries an end-to-end id; the second cancels the
    // charge at the account.
    conta.scriptStatus(primeira, {ContaDigitalServer::statusAnswer(QStringLiteral("pendente"), QStringLiteral("E77")),
                                  ContaDigitalServer::statusAnswer(QStringLiteral("cancelado"))});
    segundo();
    // The id is stored even though the charge is not paid yet.
    EXPECT_EQ(controller->cobrancaAtiva()->pixEndToEndId(), QStringLiteral("E77"));
    EXPECT_TRUE(controller->pollingAtivo());
    EXPECT_FALSE(controller->qrCodeExpirado());
    segundo();
    EXPECT_TRUE(controller->qrCodeExpirado());
    // The polling is still on after the answer that cancelled the charge. This tick stops it
    // without a query, so the count below stays at 2.
    segundo();
    EXPECT_FALSE(controller->pollingAtivo());
    EXPECT_EQ(consultasDe(primeira), 2);

    // Nothing is open any more: the new QR code cancels nothing and comes from a new charge.
    ScreenTest::await(controller->gerarNovoQrCode(nullptr));
    EXPECT_TRUE(conta.deletions().isEmpty());
    ASSERT_EQ(controller->contaDigitalCobrancasStore().size(), 1);
    // A different invoice number shows that a new charge was made instead of the old one being
    // reused.
    EXPECT_NE(numero(0), primeira);
    EXPECT_FALSE(controller->qrCodeExpirado());
    EXPECT_EQ(controller->rotuloCobrancaAtiva(), QStringLiteral("Parcela  1/1"));
}

TEST_F(QrCodePixContaDigitalControllerTest, AFailedQueryAsksTheOperatorAtTheCounterAndInTheKiosk) {
    const LoopbackResponse falha = LoopbackResponse::of(500, R"({"message":"Falha na consulta."})");
    {
        SCOPED_TRACE("counter");
        vender({10.0});
        abrir();
        conta.scriptStatus(numero(0), {falha});
        // The first answer is to try again and the second is to continue; the scripted failure
        // meets both queries.
        respostas = {false, true};
        segundo();
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_EQ(perguntas[0], QStringLiteral("Não foi possível consultar o status do QR Code. Deseja continuar sem "
                                              "confirmação automática? [Continuar|Tentar novamente]"));
        EXPECT_TRUE(controller->pollingAtivo()) << "Tentar novamente";
        segundo();
        EXPECT_EQ(perguntas.size(), 2);
        EXPECT_TRUE(controller->isError());
        EXPECT_FALSE(controller->pollingAtivo());
        // The charge is still pending, so it is the error flag that allows moving on.
        EXPECT_TRUE(controller->podeIrParaProximaCobranca());
        // The operator moves on by hand. It is the last charge, so the dialog closes as paga
        // although the payment has no transaction.
        controller->advancePage(nullptr);
        EXPECT_EQ(resultado, Resultado::paga);
        EXPECT_FALSE(pagamento(0)->transacao().has_value()) << "nothing confirmed";
    }
    {
        SCOPED_TRACE("kiosk");
        perguntas.clear();
        vender({12.0});
        // The kiosk differs in its wording and in what a yes does: it calls the dialog's
        // cancellation.
        abrir(true);
        conta.scriptStatus(numero(0), {falha});
        respostas = {true};
        segundo();
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_EQ(perguntas[0],
                  QStringLiteral("Não foi possível consultar o status do QR Code. Deseja cancelar? [Cancelar|Tentar novamente]"));
        EXPECT_EQ(cancelamentosDoDialogo, 1);
        EXPECT_FALSE(controller->pollingAtivo());
    }
}

// A charge the account reports paid pays only the sale's payment of its code and amount: with the
// payment gone or changed since the charge, the operator is asked, the charge stays pending and
// nothing counts down to a paid sale.
TEST_F(QrCodePixContaDigitalControllerTest, APaidChargeWhosePaymentIsGoneOrChangedPaysNothing) {
    // Either change breaks the match in pagamentoDa: the first through the code, the second
    // through the amount, 12.0 against the 10.0 charged.
    const struct {
        const char* nome;
        std::function<void(VendaFormaPagamentoStore&)> mudanca;
    } casos[] = {
        {"another id", [](VendaFormaPagamentoStore& p) { p.setBase(BaseStoreFields(QStringLiteral("outro"))); }},
        {"another amount", [](VendaFormaPagamentoStore& p) { p.setValor(12.0); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        perguntas.clear();
        resultado.reset();
        vender({10.0});
        abrir();
        // The change comes after the charge was created and before its first query, so the charge
        // still carries the old code and amount.
        caso.mudanca(*pagamento(0));
        conta.scriptStatus(numero(0), {ContaDigitalServer::statusAnswer(QStringLiteral("pago"), QStringLiteral("E1"))});
        // No answer is scripted, so the question is answered with "Tentar novamente" and polling
        // goes on.
        segundo();
        ASSERT_EQ(perguntas.size(), 1);
        EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("Não foi possível consultar o status do QR Code.")));
        EXPECT_EQ(controller->cobrancaAtiva()->status(), Status::pendente);
        EXPECT_EQ(controller->segundosRestantesProximaCobranca(), 0);
        EXPECT_FALSE(controller->podeIrParaProximaCobranca());
        // Six ticks are what a countdown would need to close the dialog, so the missing result
        // shows that none was started.
        for (int i = 0; i < 6; ++i) segundo();
        EXPECT_FALSE(resultado.has_value());
        EXPECT_FALSE(pagamento(0)->transacao().has_value());
    }
}

// The account creates a charge unlike the one asked for: nothing is shown to pay, the charge
// is cancelled, and the sale's payment stays unpaid.
TEST_F(QrCodePixContaDigitalControllerTest, AChargeCreatedUnlikeItsPaymentIsRefused) {
    // A case alters one field of the created charge and leaves the other two as they were: the
    // amount, the status or the code.
    const struct {
        const char* nome;
        ContaDigitalServer::Tampering adulteracao;
    } casos[] = {
        {"R$ 0,01 of R$ 10,00", {0.01, std::nullopt, std::nullopt}},
        {"paid at creation", {std::nullopt, std::nullopt, QStringLiteral("pago")}},
        {"another payment's code", {std::nullopt, QStringLiteral("pag-9"), std::nullopt}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        resultado.reset();
        vender({10.0});
        // Has to be set before abrir, because the charge is created while loading.
        conta.tamperNextCreation(caso.adulteracao);
        abrir();
        EXPECT_TRUE(controller->isError());
        EXPECT_EQ(controller->mensagemError(), ContaDigitalService::kCobrancaDivergente);
        // The creation failed as a whole, so the controller took over no charge and did not start
        // polling.
        EXPECT_TRUE(controller->contaDigitalCobrancasStore().isEmpty());
        EXPECT_FALSE(controller->pollingAtivo());
        EXPECT_FALSE(pagamento(0)->transacao().has_value());
        EXPECT_FALSE(resultado.has_value());
        // Comparing the two lists shows that what was created was also cancelled, although the
        // controller never held it.
        EXPECT_EQ(conta.cancelled(), conta.createdCharges()) << "no charge the operator never saw stays open";
    }
}

TEST_F(QrCodePixContaDigitalControllerTest, AnAnswerThatComesAfterTheCancelIsIgnored) {
    vender({10.0});
    abrir();
    LoopbackResponse tarde = ContaDigitalServer::statusAnswer(QStringLiteral("pago"), QStringLiteral("E9"));
    // The delay keeps the paid answer on its way while the cancellation runs and finishes.
    tarde.delayMs = 300;
    conta.scriptStatus(numero(0), {tarde});
    // The clock is moved directly, because segundo would wait for the query that has to stay open
    // here.
    relogio.advance(1000);
    ASSERT_TRUE(controller->consultaEmAndamento());
    ScreenTest::await(controller->cancelarCobrancasPendentes());
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->consultaEmAndamento(); }));
    // The late paid answer changed nothing: the cancel flag was still up and the charge was no
    // longer pending.
    EXPECT_EQ(controller->cobrancaAtiva()->status(), Status::cancelado);
    EXPECT_FALSE(pagamento(0)->transacao().has_value());
    EXPECT_TRUE(controller->canceladoPeloUsuario());
    // The active charge is cancelled, which would read as expired had the user not cancelled it.
    EXPECT_FALSE(controller->qrCodeExpirado());
}

TEST_F(QrCodePixContaDigitalControllerTest, ACancellationFailingHalfWayKeepsWhatWasCancelledAndTheRetrySendsOnlyTheRest) {
    vender({10.0, 20.0, 30.0});
    abrir();
    // The second of the three charges is made to fail, so there is one before it and one after it.
    conta.failCharge(numero(1), 500);
    EXPECT_THROW(ScreenTest::await(controller->cancelarCobrancasPendentes()), AppException);
    EXPECT_EQ(controller->contaDigitalCobrancasStore()[0]->status(), Status::cancelado);
    EXPECT_EQ(controller->contaDigitalCobrancasStore()[1]->status(), Status::pendente);
    // The third was not reached, because the cancellation stopped at the failure of the second.
    EXPECT_EQ(controller->contaDigitalCobrancasStore()[2]->status(), Status::pendente);
    // The flag is set after a complete cancellation, so a partial one does not count as cancelled
    // by the user.
    EXPECT_FALSE(controller->canceladoPeloUsuario());

    conta.recoverCharge(numero(1));
    // Earlier requests are dropped so that the deletions checked below come from the retry alone.
    conta.clearRequests();
    ScreenTest::await(controller->cancelarCobrancasPendentes());
    // The first charge is missing from the list because it was marked cancelled before the failure
    // was raised.
    EXPECT_EQ(conta.deletions(), (QList<qint64>{numero(1), numero(2)}));
    for (const ContaDigitalCobrancaStore* c : controller->contaDigitalCobrancasStore()) EXPECT_EQ(c->status(), Status::cancelado);
}

}  // namespace qr_code_pix_conta_digital_controller_test
