/*
 * Runs charges of a 42.50 payment against a scripted fake hub and checks what was sent, what the
 * operator was asked and how the charge ended. Where the hub's behaviour matters, a test hands it
 * a Roteiro, then calls the fixture's cobrar, which blocks until the charge returns or throws. The
 * app and instalment choices are answered in code and noted in perguntas, while the waiting
 * question appears as a real dialog that a test clicks or leaves open. The script and the
 * whenShown callback have to be in place before cobrar is called, because the test gets no turn of
 * its own until the charge is over.
 */
#include <gtest/gtest.h>

#include <QCoroTimer>

#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/exceptions/timeout_exception.h"
#include "testing/flow_testing.h"
#include "testing/pagamento_hub_fake.h"

namespace pdv_pagamento_integrado_transacao_test {

// Both whenShown and find look the waiting question up by this key, so it has to match the one the
// dialog is shown under.
const QString kDialogo = QStringLiteral("PagamentoIntegradoTimeoutDialog");

// GoogleTest builds a new fixture for each test, so the recorded requests, the questions and the
// loading dialog's cancel flag start fresh there. Cases looped inside one test share them, which
// is why the loops clear perguntas or read the last request.
class PagamentoIntegradoTest : public DialogScreenTest {
protected:
    // The id and the amount are fixed because expectations quote them: "pag-1" comes back as
    // codigoExterno, and 42.5 appears as 42,50 in the refusal messages.
    static VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma) {
        VendaFormaPagamentoDto f;
        f.base = BaseDtoFields{QStringLiteral("pag-1"), {}, {}, {}};
        f.formaPagamento = forma;
        f.valor = 42.5;
        return f;
    }

    // With the default single app there is nothing to choose, so aplicativoPos is not asked; two
    // apps give "POS 0" and "POS 1". The result points at the fixture's page and loading dialog,
    // so it must not outlive the test.
    PdvPagamentoIntegradoTransacao::Argumentos argumentos(EnumFormaPagamento forma, int aplicativos = 1) {
        PdvPagamentoIntegradoTransacao::Argumentos a;
        a.aviso = [](QString, QString) -> QCoro::Task<void> { co_return; };
        a.context = page();
        a.pagamento = pagamento(forma);
        a.loading = &loading;
        for (int i = 0; i < aplicativos; ++i)
            a.aplicativos << PagamentoIntegradoPOSDto{QString::number(i), QStringLiteral("POS %1").arg(i), QString(), {}};
        return a;
    }

    // Stands in for the operator without opening dialogs. The lambdas read the fixture when they
    // are called, so a change to escolherAplicativo counts from the next charge on.
    PdvPagamentoIntegradoTransacao::Escolhas escolhas() {
        PdvPagamentoIntegradoTransacao::Escolhas e;
        e.aplicativoPos = [this](QWidget*, QList<PagamentoIntegradoPOSDto> lista, QString titulo, VendaFormaPagamentoDto,
                                 QString identificacao) -> QCoro::Task<std::optional<PagamentoIntegradoPOSDto>> {
            // Noted before the answer is decided, so a question the operator gives up still shows
            // in the list.
            perguntas << titulo + QStringLiteral(" | ") + identificacao;
            if (!escolherAplicativo) co_return std::nullopt;
            // Taking the last app rather than the first proves that the operator's pick is used:
            // with two apps a charge that ignored it would go to "POS 0".
            co_return lista.last();
        };
        e.parcelamento = [this](QWidget*, int, int) -> QCoro::Task<std::optional<PdvPagamentoIntegradoTransacao::Parcelamento>> {
            perguntas << QStringLiteral("parcelamento");
            co_return PdvPagamentoIntegradoTransacao::Parcelamento{EnumTipoParcelamentoPos::parceladoLojista, 3};
        };
        return e;
    }

    // An exception thrown inside the charge comes out of this call, which is what lets the tests
    // use EXPECT_THROW and catch on a coroutine.
    PdvPagamentoIntegradoTransacao::Resultado cobrar(PdvPagamentoIntegradoTransacao::Argumentos a) {
        return ScreenTest::await(PdvPagamentoIntegradoTransacao::cobrar(hub, escolhas(), a));
    }

    PagamentoHubFake hub;
    LoadingDialogController loading{QStringLiteral("Aguardando")};
    QStringList perguntas;
    // When false, the app choice answers none, as when its dialog is closed without a pick.
    bool escolherAplicativo = true;
};

TEST_F(PagamentoIntegradoTest, TheRequestCarriesThePaymentAndTheInstalmentsItsMethodAndPlaceCallFor) {
    struct Caso {
        const char* nome;
        EnumFormaPagamento forma;
        EnumTipoVenda tipoVenda;
        std::optional<EnumTipoParcelamentoPos> tipo;
        int parcelas;
        QStringList perguntas;
    } casos[] = {
        {"debit card", EnumFormaPagamento::cartaoDebito, EnumTipoVenda::negociacao, std::nullopt, 1, {}},
        {"credit card at the kiosk", EnumFormaPagamento::cartaoCredito, EnumTipoVenda::autoatendimento,
         EnumTipoParcelamentoPos::aVista, 1, {}},
        {"credit card at the counter", EnumFormaPagamento::cartaoCredito, EnumTipoVenda::negociacao,
         EnumTipoParcelamentoPos::parceladoLojista, 3, {"parcelamento"}},
    };
    // The kiosk case differs from the counter case in tipoVenda alone, so it shows that the place
    // of sale decides whether instalments are asked: at the kiosk the request goes out as aVista
    // with 1 instalment and no question.
    for (const Caso& caso : casos) {
        perguntas.clear();
        PdvPagamentoIntegradoTransacao::Argumentos a = argumentos(caso.forma);
        a.tipoVenda = caso.tipoVenda;
        const PdvPagamentoIntegradoTransacao::Resultado r = cobrar(a);
        const PagamentoHubDto& pedido = hub.pedidos.last();
        EXPECT_EQ(pedido.valor, 42.5) << caso.nome;
        EXPECT_EQ(pedido.tipo, EnumFormaPagamentoExtension::value(caso.forma)) << caso.nome;
        EXPECT_EQ(pedido.codigoExterno, QStringLiteral("pag-1")) << caso.nome;
        EXPECT_EQ(pedido.tipoParcelamento, caso.tipo) << caso.nome;
        EXPECT_EQ(pedido.numeroParcelas, caso.parcelas) << caso.nome;
        EXPECT_EQ(pedido.tipoVenda, caso.tipoVenda) << caso.nome;
        EXPECT_EQ(perguntas, caso.perguntas) << caso.nome;
        // The expected number follows the count of requests so far, padded to four digits: the
        // first case expects NSU0001 and the third NSU0003. The hub is therefore not replaced
        // between cases.
        EXPECT_EQ(r.transacao.nsuTransacao, QStringLiteral("NSU%1").arg(hub.pedidos.size(), 4, 10, QLatin1Char('0')));
        EXPECT_EQ(r.pos.nome, QStringLiteral("POS 0"));
    }
}

TEST_F(PagamentoIntegradoTest, AmongSeveralAppsTheOperatorChoosesAndGivingUpSendsNothing) {
    PdvPagamentoIntegradoTransacao::Argumentos a = argumentos(EnumFormaPagamento::cartaoDebito, 2);
    a.posicao = 2;
    a.quantidade = 3;
    EXPECT_EQ(cobrar(a).pos.nome, QStringLiteral("POS 1"));
    EXPECT_EQ(perguntas, QStringList{"Pagamento Integrado | Forma de pagamento 2/3"});
    escolherAplicativo = false;
    // Counted after the successful charge, so that the comparison below shows the abandoned one
    // added no request.
    const qsizetype enviados = hub.pedidos.size();
    EXPECT_THROW(cobrar(a), OperationCanceledException);
    EXPECT_EQ(hub.pedidos.size(), enviados);
}

TEST_F(PagamentoIntegradoTest, ATransactionOfAnotherCounterIsRefusedAndTheHubsFailuresReachTheCaller) {
    struct Caso {
        PagamentoHubFake::Desfecho desfecho;
        QString mensagem;
    } casos[] = {
        {PagamentoHubFake::Desfecho::outroDispositivo, QStringLiteral("Transação recebida diferente da transação esperada.")},
        {PagamentoHubFake::Desfecho::recusada, QStringLiteral("Transação negada pela operadora.")},
        {PagamentoHubFake::Desfecho::conexaoPerdida, QString::fromUtf8(PagamentoHubFake::kMensagemConexaoPerdida)},
    };
    for (const Caso& caso : casos) {
        PagamentoHubFake::Roteiro roteiro;
        roteiro.desfecho = caso.desfecho;
        hub.roteirizar(roteiro);
        try {
            cobrar(argumentos(EnumFormaPagamento::pix));
            // Reached only when the charge returned normally, which is a failure for each of these
            // cases; the message tells which one.
            ADD_FAILURE() << caso.mensagem.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), caso.mensagem);
        }
    }
}

// Whatever hub answers, a confirmation of this payment for another amount, or cancelled, pays
// nothing.
TEST_F(PagamentoIntegradoTest, AConfirmationOfAnotherAmountOrCancelledIsRefused) {
    const struct {
        std::optional<double> valor;
        bool cancelada;
        QString mensagem;
    } casos[] = {
        {1.0, false,
         QStringLiteral("O POS confirmou R$\u00A01,00, valor diferente do cobrado (R$\u00A042,50). O pagamento não foi "
                        "registrado; verifique a transação no POS.")},
        {0.0, false,
         QStringLiteral("O POS confirmou R$\u00A00,00, valor diferente do cobrado (R$\u00A042,50). O pagamento não foi "
                        "registrado; verifique a transação no POS.")},
        {std::nullopt, true,
         QStringLiteral("O POS informou a transação como cancelada. O pagamento não foi registrado; verifique a "
                        "transação no POS.")},
    };
    for (const auto& caso : casos) {
        PagamentoHubFake::Roteiro roteiro;
        roteiro.valorConfirmado = caso.valor;
        roteiro.confirmaCancelada = caso.cancelada;
        hub.roteirizar(roteiro);
        try {
            cobrar(argumentos(EnumFormaPagamento::cartaoDebito));
            ADD_FAILURE() << caso.mensagem.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), caso.mensagem);
        }
    }
}

TEST_F(PagamentoIntegradoTest, TheHubsStatusTextsReachTheLoadingDialogAndAnAbortEndsTheChargeAtTheNextOne) {
    PagamentoHubFake::Roteiro roteiro;
    roteiro.status = {QStringLiteral("Aguardando cartão..."), QStringLiteral("Processando...")};
    // Spaces the script's steps out, so the texts arrive while the charge is running.
    roteiro.intervaloMs = 30;
    hub.roteirizar(roteiro);
    QStringList mostradas;
    loading.setOnMessageChanged([&](const QString& m) { mostradas << m; });
    cobrar(argumentos(EnumFormaPagamento::cartaoDebito));
    EXPECT_EQ(mostradas, roteiro.status);

    // The operator aborts while the first text shows: the charge ends at the second.
    hub.roteirizar(roteiro);
    mostradas.clear();
    // Replaces the first callback. Cancelling from inside it sets the flag while the first text is
    // being shown; the charge then throws at the second text, which never reaches the list.
    loading.setOnMessageChanged([&](const QString& m) {
        mostradas << m;
        loading.setCancel(true);
    });
    EXPECT_THROW(cobrar(argumentos(EnumFormaPagamento::cartaoDebito)), LoadingDialogCancelException);
    EXPECT_EQ(mostradas, QStringList{"Aguardando cartão..."});
    // Polled instead of checked once, since the hub may register the abort after the exception has
    // already reached the caller.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return hub.abortos() == 1; }));
}

TEST_F(PagamentoIntegradoTest, WhileThePosIsSilentTheOperatorIsAskedAfterEveryPeriodUntilCancelling) {
    PagamentoHubFake::Roteiro roteiro;
    // More silent periods than the three questions answered below, so it is the operator's cancel
    // that ends the charge and not the script running out.
    roteiro.periodosSemResposta = 5;
    hub.roteirizar(roteiro);
    int mostrados = 0;
    std::function<void(QWidget*)> responder;
    // Declared before it is assigned, and captured by reference, so that it can register itself
    // again for the next dialog. It confirms on the first and second showing and cancels on the
    // third.
    responder = [&](QWidget*) {
        ++mostrados;
        if (mostrados == 1) ScreenTest::saveScreenshot(QStringLiteral("pagamento_integrado_aguardando"));
        if (mostrados < 3) {
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn_confirmar")));
            ScreenTest::whenShown(kDialogo, responder);
        } else {
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn_cancelar")));
        }
    };
    ScreenTest::whenShown(kDialogo, responder);
    try {
        cobrar(argumentos(EnumFormaPagamento::cartaoDebito));
        // FAIL returns from the test at once, so the counts below are checked only after the
        // timeout was thrown.
        FAIL();
    } catch (const TimeoutException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A operação excedeu o tempo limite."));
    }
    EXPECT_EQ(mostrados, 3);
    // One wait for each question: two were continued and the third was cancelled.
    EXPECT_EQ(hub.esperas, 3);
    EXPECT_TRUE(ScreenTest::settle());
}

// The hub keeps the question's task past its own end, as a hub may: the charge still ends only
// after the question has, so the dialog's flow never runs on past the charge that asked it.
TEST_F(PagamentoIntegradoTest, AnAnswerOrAFailureThatComesWhileTheDialogIsOpenClosesItAndEndsTheQuestion) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failure" : "answer");
        PagamentoHubFake::Roteiro roteiro;
        roteiro.periodosSemResposta = 1;
        roteiro.respondeDuranteAPergunta = true;
        roteiro.intervaloMs = 60;
        if (falha) roteiro.desfecho = PagamentoHubFake::Desfecho::conexaoPerdida;
        hub.roteirizar(roteiro);
        // Drops the task kept from the previous pass, so the check after the charge cannot be met
        // by the old question.
        hub.pergunta.reset();
        bool mostrado = false;
        // Only notes that the dialog appeared and clicks nothing, so closing it is left to the
        // charge.
        ScreenTest::whenShown(kDialogo, [&](QWidget*) { mostrado = true; });
        // Stays empty when the charge throws, which tells the two passes apart: a result for the
        // answer, none for the failure.
        std::optional<PdvPagamentoIntegradoTransacao::Resultado> r;
        try {
            r = cobrar(argumentos(EnumFormaPagamento::cartaoDebito));
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(PagamentoHubFake::kMensagemConexaoPerdida));
        }
        EXPECT_EQ(r.has_value(), !falha);
        // Without this, the checks that no dialog is left would also pass if none had ever opened.
        EXPECT_TRUE(mostrado);
        // An ASSERT, because the next line dereferences the task. Nothing waits between the
        // charge's end and these checks, so the question must already be finished and its dialog
        // gone when cobrar returns.
        ASSERT_TRUE(hub.pergunta);
        EXPECT_TRUE(hub.pergunta->isReady());
        EXPECT_FALSE(ScreenTest::find(kDialogo));
        EXPECT_FALSE(Navigator::instance().topDialog());
    }
}

}  // namespace pdv_pagamento_integrado_transacao_test
