#include <gtest/gtest.h>

#include <QCoroTimer>

#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/exceptions/timeout_exception.h"
#include "testing/flow_testing.h"

namespace pdv_pagamento_integrado_transacao_test {

const QString kDialogo = QStringLiteral("PagamentoIntegradoTimeoutDialog");

TransacaoHubDto respostaPadrao() {
    TransacaoHubDto t;
    t.serialCliente = QStringLiteral("PDV-1");
    t.nsuTransacao = QStringLiteral("NSU7");
    return t;
}

// The payment hub as a test scripts it: the POS answers after a number of waiting periods,
// asking whether to go on after each; it may answer while the waiting dialog is still open.
class HubRoteirizado : public IPagamentoHub {
public:
    QCoro::Task<TransacaoHubDto> cobrar(Cobranca cobranca) override {
        pedidos << cobranca.pedido;
        for (int i = 0; i < periodosSemResposta; ++i) {
            ++esperas;
            if (respondeComDialogoAberto) {
                pergunta = cobranca.aoExpirar();
                while (!ScreenTest::find(kDialogo)) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                if (falhaComDialogoAberto) throw AppException(QStringLiteral("Conexão com o hub perdida."));
                break;
            }
            if (!co_await cobranca.aoExpirar()) throw TimeoutException(QStringLiteral("A operação excedeu o tempo limite."));
        }
        TransacaoHubDto transacao = resposta;
        if (transacao.codigoExterno.isNull()) transacao.codigoExterno = cobranca.pedido.codigoExterno;
        co_return transacao;
    }
    QString serialCliente() const override { return QStringLiteral("PDV-1"); }

    int periodosSemResposta = 0;
    bool respondeComDialogoAberto = false;
    bool falhaComDialogoAberto = false;
    TransacaoHubDto resposta = respostaPadrao();
    QList<PagamentoHubDto> pedidos;
    int esperas = 0;
    std::optional<QCoro::Task<bool>> pergunta;
};

class PagamentoIntegradoTest : public DialogScreenTest {
protected:
    static VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma) {
        VendaFormaPagamentoDto f;
        f.base = BaseDtoFields{QStringLiteral("pag-1"), {}, {}, {}};
        f.formaPagamento = forma;
        f.valor = 42.5;
        return f;
    }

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

    PdvPagamentoIntegradoTransacao::Escolhas escolhas() {
        PdvPagamentoIntegradoTransacao::Escolhas e;
        e.aplicativoPos = [this](QWidget*, QList<PagamentoIntegradoPOSDto> lista, QString titulo, VendaFormaPagamentoDto,
                                 QString identificacao) -> QCoro::Task<std::optional<PagamentoIntegradoPOSDto>> {
            perguntas << titulo + QStringLiteral(" | ") + identificacao;
            if (!escolherAplicativo) co_return std::nullopt;
            co_return lista.last();
        };
        e.parcelamento = [this](QWidget*, int, int) -> QCoro::Task<std::optional<PdvPagamentoIntegradoTransacao::Parcelamento>> {
            perguntas << QStringLiteral("parcelamento");
            co_return PdvPagamentoIntegradoTransacao::Parcelamento{EnumTipoParcelamentoPos::parceladoLojista, 3};
        };
        return e;
    }

    PdvPagamentoIntegradoTransacao::Resultado cobrar(PdvPagamentoIntegradoTransacao::Argumentos a) {
        return ScreenTest::await(PdvPagamentoIntegradoTransacao::cobrar(hub, escolhas(), a));
    }

    HubRoteirizado hub;
    LoadingDialogController loading{QStringLiteral("Aguardando")};
    QStringList perguntas;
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
        EXPECT_EQ(r.transacao.nsuTransacao, QStringLiteral("NSU7"));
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
    const qsizetype enviados = hub.pedidos.size();
    EXPECT_THROW(cobrar(a), OperationCanceledException);
    EXPECT_EQ(hub.pedidos.size(), enviados);
}

TEST_F(PagamentoIntegradoTest, ATransactionOfAnotherCounterOrPaymentIsRefused) {
    for (const auto& [serial, codigo] : {std::pair{"PDV-2", ""}, std::pair{"PDV-1", "outro-pagamento"}}) {
        hub.resposta.serialCliente = QString::fromLatin1(serial);
        hub.resposta.codigoExterno = *codigo ? QString::fromLatin1(codigo) : QString();
        try {
            cobrar(argumentos(EnumFormaPagamento::pix));
            ADD_FAILURE() << serial << codigo;
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Transação recebida diferente da transação esperada."));
        }
    }
}

TEST_F(PagamentoIntegradoTest, WhileThePosIsSilentTheOperatorIsAskedAfterEveryPeriodUntilCancelling) {
    hub.periodosSemResposta = 5;
    int mostrados = 0;
    std::function<void(QWidget*)> responder;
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
        FAIL();
    } catch (const TimeoutException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A operação excedeu o tempo limite."));
    }
    EXPECT_EQ(mostrados, 3);
    EXPECT_EQ(hub.esperas, 3);
    EXPECT_TRUE(ScreenTest::settle());
}

// The hub keeps the question's task past its own end, as a hub may: the charge still ends only
// after the question has, so the dialog's flow never runs on past the charge that asked it.
TEST_F(PagamentoIntegradoTest, AnAnswerOrAFailureThatComesWhileTheDialogIsOpenClosesItAndEndsTheQuestion) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failure" : "answer");
        hub.periodosSemResposta = 1;
        hub.respondeComDialogoAberto = true;
        hub.falhaComDialogoAberto = falha;
        hub.pergunta.reset();
        std::optional<PdvPagamentoIntegradoTransacao::Resultado> r;
        try {
            r = cobrar(argumentos(EnumFormaPagamento::cartaoDebito));
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Conexão com o hub perdida."));
        }
        EXPECT_EQ(r.has_value(), !falha);
        if (r) {
            EXPECT_EQ(r->transacao.nsuTransacao, QStringLiteral("NSU7"));
        }
        ASSERT_TRUE(hub.pergunta);
        EXPECT_TRUE(hub.pergunta->isReady());
        EXPECT_FALSE(ScreenTest::find(kDialogo));
        EXPECT_FALSE(Navigator::instance().topDialog());
    }
}

}  // namespace pdv_pagamento_integrado_transacao_test
