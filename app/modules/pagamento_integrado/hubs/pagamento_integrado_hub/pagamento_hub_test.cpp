#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cancelamento_transacao_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cobranca_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_conexao_pos_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_mensagens.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"

using nlohmann::ordered_json;

namespace {

// A flow started now and followed while the test moves the clock and the hub's messages.
template <typename T>
struct Andamento {
    // Held by the running flow as well, so a flow that ends late still has somewhere to write its
    // result after this object is gone.
    std::shared_ptr<ScreenTest::flow_testing::Outcome<T>> outcome = std::make_shared<ScreenTest::flow_testing::Outcome<T>>();
    explicit Andamento(QCoro::Task<T> flow) { ScreenTest::flow_testing::follow<QCoro::Task<T>, T>(std::move(flow), outcome); }
    bool terminou() const { return ScreenTest::waitFor([o = outcome] { return o->ended; }, 5000); }
    // Waits for the flow to end before looking. Empty text stands both for success and for a flow
    // that did not end within the 5 seconds; terminou() tells the two apart.
    QString falha() const {
        if (!terminou() || !outcome->failure) return QString();
        try {
            std::rethrow_exception(outcome->failure);
        } catch (const AppException& e) {
            return e.message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
};

// Answers a request as the POS would. valor and codigoExterno are copied from it because a
// confirmation of another payment is ignored and one of another amount is refused. Keys left out
// here, such as tipo, pdv and dataHoraCriado, are ones a transaction can be read without.
ordered_json confirmacao(const ordered_json& pedido) {
    return {{"serialPOS", pedido["serialPOS"]}, {"serialCliente", pedido["serialCliente"]}, {"valor", pedido["valor"]},
            {"id", "TX-1"},  {"codigoAutorizacao", "AUT1"}, {"nsu", "NSU1"}, {"parcelas", 1}, {"nomeAdquirente", "Stone"},
            {"bandeiraCartao", 2}, {"codigoExterno", pedido["codigoExterno"]}, {"cnpjInstituicaoFinanceira", "16501555000157"}};
}

// The members are public because the steps of the table-driven cases reach them through a
// PagamentoHubTest&, and a derived test class has no access to protected members through a
// reference to its base.
class PagamentoHubTest : public ::testing::Test {
public:
    ManualClock relogio;
    PagamentoHubServer servidor;
    // The empty second field is conexaoId: the identity starts without a connection, and the hub
    // fills the id in while it has one.
    ClienteHubDto cliente{42, QString(), QStringLiteral("Caixa 1"), QStringLiteral("12345678000195"),
                          QStringLiteral("Mercado Exemplo"), QStringLiteral("SERIAL-PDV-1"),
                          PDVHubDto{1, QStringLiteral("BELTRO"), QStringLiteral("3.1.0")}};
    // Read when a connection is prepared, so a test may replace it up to the start of its flow.
    QByteArray chave = PagamentoHubServer::kChave;

    // Makes a connection object, not yet connected. Its settings and identity are read from the
    // fixture when the hub prepares itself, so they are those of that moment.
    std::shared_ptr<PagamentoHub> novoHub() {
        std::shared_ptr<PagamentoHub> hub = PagamentoHub::novo([this] {
            PagamentoHubOpcoes opcoes;
            opcoes.url = QUrl(servidor.url());
            opcoes.chave = chave;
            opcoes.ssl = servidor.sslCliente();
            return PagamentoHub::Preparo{opcoes, PagamentoHubEncryterAes(PagamentoHubServer::kAesKey, PagamentoHubServer::kAesIv),
                                         cliente, [this](const QString& conexaoId) { conexoes << conexaoId; }};
        });
        // One counter serves all six signals, as entregue() needs to know just that something got
        // through. desconectado is left out, so a lost connection cannot pass for a delivered
        // message.
        const auto contar = [this] { ++eventos; };
        QObject::connect(hub.get(), &PagamentoHub::aplicativoVinculado, contar);
        QObject::connect(hub.get(), &PagamentoHub::pagamentoEfetuado, contar);
        QObject::connect(hub.get(), &PagamentoHub::pagamentoExcluido, contar);
        QObject::connect(hub.get(), &PagamentoHub::erro, contar);
        QObject::connect(hub.get(), &PagamentoHub::aviso, contar);
        QObject::connect(hub.get(), &PagamentoHub::statusPagamento, contar);
        return hub;
    }

    // Counts every invocation since the fixture was made, so a test with several cases adds those
    // received before, as in recebeu(antes + 1).
    bool recebeu(int invocacoes) {
        return ScreenTest::waitFor([&] { return servidor.invocacoes().size() >= invocacoes; }, 5000);
    }
    // The operator's cancel reached the hub as this charge's abort. The dialog hands the cancel
    // to a worker, which may start late on a busy machine; only from here is the abort's wait
    // running, so only now may the POS answer the abort or the clock move past the wait.
    bool abortoRecebido() {
        return ScreenTest::waitFor(
            [&] {
                const QList<PagamentoHubServer::Invocacao>& recebidas = servidor.invocacoes();
                // Starts at this case's first request; an abort left from an earlier case would
                // otherwise satisfy the wait at once.
                return std::any_of(recebidas.begin() + inicioDoCaso, recebidas.end(), [](const PagamentoHubServer::Invocacao& i) {
                    return i.metodo == QLatin1String("AbortarPagamento");
                });
            },
            5000);
    }
    // The hub completed the request and the run waits in its windows (its timer is set, beside
    // the connection's ping and silence timers).
    bool aguardando() {
        // Moving the clock with only the connection's two timers set would not count towards the
        // window, which would then expire later than the test expects.
        return ScreenTest::waitFor([&] { return relogio.pending() >= 3; }, 5000);
    }
    // Moves the clock and lets what it fired run.
    void avancar(int ms) {
        // processEvents() runs what is already queued. An effect that has to travel to the server
        // and back needs a waitFor() afterwards.
        relogio.advance(ms);
        QCoreApplication::processEvents();
    }
    // The connection waits `ms` before its next attempt: the attempt before it has ended, and
    // only the pause is on the clock.
    bool pausa(int ms) {
        // The whole list is compared: while a ping or silence timer of the old connection is still
        // set there are more entries, and the pause has not begun.
        return ScreenTest::waitFor([&] { return relogio.dueIn() == QList<qint64>{ms}; }, 5000);
    }
    // Sends a message the client reads and waits until its listeners had it, so the clock moves
    // only after it.
    bool entregue(const QString& metodo, const ordered_json& mensagem) {
        // Read before sending, so that the event is counted however soon it arrives.
        const int antes = eventos;
        servidor.enviar(metodo, mensagem);
        return ScreenTest::waitFor([&] { return eventos > antes; }, 5000);
    }

    // The hub's requests before the case being played, which waits only on its own.
    qsizetype inicioDoCaso = 0;
    // Whether the charge being followed has ended, for the steps that move the clock until it has.
    std::function<bool()> cobrancaTerminou;
    // The events the connections made here delivered to their listeners.
    int eventos = 0;
    // The connection ids the connections told the application, in order.
    QStringList conexoes;
};

}  // namespace

TEST_F(PagamentoHubTest, NegotiatesWithBothHeadersAndLinksTheAnnouncedPos) {
    auto hub = novoHub();
    Andamento<POSHubDto> vinculo(PagamentoHubConexaoPOSService(hub).vincularPOS(QStringLiteral("ab12cd")));
    ASSERT_TRUE(recebeu(1));

    const LoopbackRequest negociacao = servidor.negociacoes().value(0);
    EXPECT_EQ(negociacao.header("chave"), QByteArray(PagamentoHubServer::kChave));
    const QString userId = QString::fromUtf8(negociacao.header("userId"));
    EXPECT_TRUE(userId.startsWith(QStringLiteral("group_12345678000195_SERIAL-PDV-1_"))) << userId.toStdString();
    // After the CPF/CNPJ and the serial come 36 more characters, and the second connection below
    // shows that they differ from one connection to the next.
    EXPECT_EQ(userId.size(), QStringLiteral("group_12345678000195_SERIAL-PDV-1_").size() + 36);

    const PagamentoHubServer::Invocacao pedido = servidor.invocacoes().value(0);
    EXPECT_EQ(pedido.metodo, QStringLiteral("VincularPOS"));
    EXPECT_EQ(pedido.userId, userId);
    // Given as "ab12cd": the code is put in upper case before it is sent.
    EXPECT_EQ(pedido.mensagem["codigoVinculacao"], "AB12CD");
    // Compared as text so that key order counts too. conexaoId holds the id just negotiated,
    // although the fixture's identity was given none.
    EXPECT_EQ(pedido.mensagem["cliente"].dump(),
              ordered_json({{"idCliente", 42}, {"conexaoId", userId.toStdString()}, {"nome", "Caixa 1"},
                            {"cpfCnpj", "12345678000195"}, {"empresa", "Mercado Exemplo"}, {"serial", "SERIAL-PDV-1"},
                            {"pdv", {{"codigo", 1}, {"nome", "BELTRO"}, {"versao", "3.1.0"}}}})
                  .dump());

    servidor.enviar(QStringLiteral("POSVinculado"), {{"nome", "POS Balcão"}, {"status", 7}, {"serial", "S-9"}, {"possuiPix", true}});
    ASSERT_TRUE(vinculo.terminou());
    ASSERT_FALSE(vinculo.outcome->failure);
    EXPECT_EQ(vinculo.outcome->value->serial, QStringLiteral("S-9"));
    // A status outside the enum does not spoil the link; it is read as desconhecido and the POS is
    // still returned.
    EXPECT_EQ(vinculo.outcome->value->status, EnumStatusAplicativoHub::desconhecido);
    // The operation closed its connection and left the identity without one.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000));
    EXPECT_EQ(hub->cliente()->conexaoId, QString());
    EXPECT_EQ(conexoes, (QStringList{userId, QString()})) << "the application's identity followed the connection";

    // A new connection object is another user of the same counter.
    auto outro = novoHub();
    Andamento<POSHubDto> segundo(PagamentoHubConexaoPOSService(outro).vincularPOS(QStringLiteral("X")));
    ASSERT_TRUE(recebeu(2));
    EXPECT_NE(servidor.invocacoes()[1].userId, userId);
    EXPECT_TRUE(servidor.invocacoes()[1].userId.startsWith(QStringLiteral("group_12345678000195_SERIAL-PDV-1_")));
    // No POS answers this request, so moving the clock by the whole wait is enough to end it with
    // the timeout message.
    avancar(PagamentoHubConexaoPOSService::kEsperaMs);
    EXPECT_EQ(segundo.falha(), PagamentoHubConexaoPOSService::kTempoExcedido);
}

// The counter's worker may hold the connection last: letting it go there leaves the deletion
// to the connection's own thread, where its sockets and timers live.
TEST_F(PagamentoHubTest, AConnectionLetGoOnAnotherThreadIsDeletedOnItsOwn) {
    auto hub = novoHub();
    // The bare request, without the service around it: it completes without waiting for a POS and
    // leaves the connection open, so the test has to close it.
    Andamento<void> pedido(hub->vincularPOS(QStringLiteral("AB")));
    ASSERT_TRUE(pedido.terminou());
    ASSERT_FALSE(pedido.outcome->failure);
    hub->dispose();
    // A QPointer does not keep the object alive and turns null when it is destroyed, so it shows
    // whether the hub still exists once nobody owns it.
    const QPointer<PagamentoHub> conexao(hub.get());
    QThread* dona = nullptr;
    // Connected without a context object, so the lambda runs directly in whichever thread emits
    // destroyed, the one that is deleting the hub.
    QObject::connect(hub.get(), &QObject::destroyed, [&dona] { dona = QThread::currentThread(); });
    // The move leaves hub empty, which makes the worker's copy the last reference. join() returns
    // after it was released, so the check that follows does not race with the worker.
    std::thread([ultima = std::move(hub)]() mutable { ultima.reset(); }).join();
    // Without an owner and still there: the deletion is waiting for this thread's event loop,
    // which has not run since the worker let go.
    EXPECT_TRUE(conexao) << "deleted on the worker";
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !conexao; }, 5000));
    EXPECT_EQ(dona, QThread::currentThread());
}

TEST_F(PagamentoHubTest, ARefusedKeyNeverConnects) {
    chave = QByteArray(64, 'a');
    Andamento<POSHubDto> vinculo(PagamentoHubConexaoPOSService(novoHub()).vincularPOS(QStringLiteral("AB")));
    EXPECT_EQ(vinculo.falha(), PagamentoHub::kSemConexao);
    // A single negotiation and no connection: a refused key ends the operation at once and is not
    // tried again.
    EXPECT_EQ(servidor.conexoesAceitas(), 0);
    EXPECT_EQ(servidor.negociacoes().size(), 1);
}

TEST_F(PagamentoHubTest, AMessageWithoutAReadableArgumentReachesNoListener) {
    auto hub = novoHub();
    QSignalSpy vinculados(hub.get(), &PagamentoHub::aplicativoVinculado);
    Andamento<void> pedido(hub->vincularPOS(QStringLiteral("AB")));
    ASSERT_TRUE(pedido.terminou());
    // Four messages have to be dropped in a row: one with no argument, two whose argument does not
    // open as an envelope, and one proper envelope whose JSON lacks serial. None of them may close
    // the connection, since the ones after them are expected to arrive.
    servidor.enviarArgumentos(QStringLiteral("POSVinculado"), ordered_json::array());
    servidor.enviarArgumentos(QStringLiteral("POSVinculado"), ordered_json::array({""}));
    servidor.enviarArgumentos(QStringLiteral("POSVinculado"), ordered_json::array({"bm8gZW52ZWxvcGU="}));
    servidor.enviar(QStringLiteral("POSVinculado"), {{"nome", "sem serial"}, {"status", 1}, {"possuiPix", true}});
    const ordered_json pos = {{"nome", "POS"}, {"status", 1}, {"serial", "S-1"}, {"possuiPix", false}};
    // A second announcement on the same connection is delivered like the first.
    servidor.enviar(QStringLiteral("POSVinculado"), pos);
    servidor.enviar(QStringLiteral("POSVinculado"), pos);
    // A notice sent last is heard after everything sent before it was read.
    QSignalSpy avisos(hub.get(), &PagamentoHub::aviso);
    servidor.enviar(QStringLiteral("Aviso"), {{"mensagem", "Fim"}, {"titulo", "Fim"}, {"codigo", "0"}});
    EXPECT_TRUE(ScreenTest::waitFor([&] { return avisos.size() == 1; }, 5000));
    // Two out of six announcements. The notice sent last has been heard by now, so no later one
    // can change the count.
    EXPECT_EQ(vinculados.size(), 2);
    hub->dispose();
}

// Each charge run ends as the hub's traffic says: the test plays the POS once the request
// arrived, moving the clock through the waiting windows.
TEST_F(PagamentoHubTest, AChargeEndsAsThePosAnswers) {
    using Passos = std::function<void(PagamentoHubTest&, LoadingDialogController&, const ordered_json& pedido)>;
    // One charge: passos plays the POS and the operator after the request arrived, and
    // respostasAPergunta is used up from the front, one answer per question. An empty
    // mensagemFinal skips the check of the dialog's text; it does not ask for an empty dialog.
    const struct Caso {
        const char* nome;
        Passos passos;
        QList<bool> respostasAPergunta;
        QString falha;  // empty: confirmed
        // Keep-waiting questions asked; negative: not counted.
        int perguntas = 0;
        QString mensagemFinal;
        int abortos = 0;
    } casos[] = {
        {"status a cada 8 s mantêm a espera sem perguntar",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json& p) {
             // Each status opens a new 10 s window. With the step after the loop, 4 x 8 = 32 s go
             // by in all, yet no silence reaches 10 s and the operator is not asked.
             for (const char* texto : {"Insira o cartão", "Digite a senha", "Aguarde"}) {
                 t.avancar(8000);
                 ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", texto}}));
             }
             t.avancar(8000);
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {}, QString(), 0, QStringLiteral("Aguarde"), 0},
        {"texto em branco mostra PROCESSANDO",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json& p) {
             // A text of spaces counts as none, so the dialog shows its own wording in place of a
             // blank line.
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "  "}}));
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {}, QString(), 0, QStringLiteral("PROCESSANDO"), 0},
        {"silêncio de 10 s pergunta e SIM espera outra janela",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json& p) {
             t.avancar(10000);
             // The answer opened the next window: its timer is set before the clock moves on.
             ASSERT_TRUE(t.aguardando());
             // 19 s after the request but 9 s into the window that the answer opened, so no second
             // question comes up.
             t.avancar(9000);
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {true}, QString(), 1, QString(), 0},
        {"silêncio de 10 s e CANCELAR",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json&) { t.avancar(10000); },
         {false}, QStringLiteral("A operação excedeu o tempo limite."), 1, QString(), 0},
        {"erro do POS",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json&) {
             t.servidor.enviar(QStringLiteral("Erro"), {{"mensagem", "Cartão recusado pela operadora."}, {"codigo", "51"}});
         },
         {}, QStringLiteral("Cartão recusado pela operadora."), 0, QString(), 0},
        {"confirmação de outro pagamento é ignorada",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json& p) {
             ordered_json outra = confirmacao(p);
             outra["codigoExterno"] = "outro-pagamento";
             // Given an id of its own as well: if this confirmation were accepted, the check for
             // TX-1 at the end would show it.
             outra["id"] = "TX-OUTRA";
             // Waiting until it was heard proves that it was ignored, and not merely overtaken by
             // the right confirmation.
             ASSERT_TRUE(t.entregue(QStringLiteral("PagamentoEfetuado"), outra));
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {}, QString(), 0, QString(), 0},
        {"confirmação para outro caixa é ignorada e a espera continua",
         [](PagamentoHubTest& t, LoadingDialogController& loading, const ordered_json& p) {
             ordered_json outroCaixa = confirmacao(p);
             outroCaixa["serialCliente"] = "SERIAL-PDV-2";
             outroCaixa["codigoExterno"] = "pag-do-caixa-2";
             outroCaixa["id"] = "TX-CAIXA-2";
             ASSERT_TRUE(t.entregue(QStringLiteral("PagamentoEfetuado"), outroCaixa));
             // A status still changes the dialog only while the charge is waiting, so its text
             // shows that the other counter's confirmation settled nothing.
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Digite a senha"}}));
             EXPECT_EQ(loading.message(), QStringLiteral("Digite a senha")) << "still waiting for its own";
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {}, QString(), 0, QStringLiteral("Digite a senha"), 0},
        {"cancelado sem resposta do POS por 18 s",
         [](PagamentoHubTest& t, LoadingDialogController& loading, const ordered_json&) {
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Insira o cartão"}}));
             loading.setCancel(true);
             ASSERT_TRUE(t.abortoRecebido());
             // Status texts after the cancel no longer change the dialog.
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Digite a senha"}}));
             // After an abort the charge waits no longer than this for the POS, and then fails
             // with the cancellation's own timeout message.
             t.avancar(PagamentoHubCobrancaService::kEsperaAbortoMs);
         },
         {true}, PagamentoHubCobrancaService::kTempoCancelamento, 0, QStringLiteral("Insira o cartão"), 1},
        {"deeplink_error retira o cancelamento e o POS confirma",
         [](PagamentoHubTest& t, LoadingDialogController& loading, const ordered_json& p) {
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Insira o cartão"}}));
             loading.setCancel(true);
             ASSERT_TRUE(t.abortoRecebido());
             // With this code the POS says that it could not cancel. The charge takes the
             // operator's cancel back and returns to waiting for a normal ending.
             ASSERT_TRUE(t.entregue(QStringLiteral("Aviso"), {{"mensagem", "Não foi possível cancelar."},
                                                               {"titulo", "POS"},
                                                               {"codigo", "deeplink_error"}}));
             EXPECT_FALSE(loading.cancelado());
             // The abort's 18 s pass without ending the charge; each status reaches the client
             // before the clock moves past it.
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Digite a senha"}}));
             t.avancar(9000);
             ASSERT_TRUE(t.entregue(QStringLiteral("StatusPagamento"), {{"mensagem", "Aguarde"}}));
             // 9000 + 9500 = 18500 ms since the abort, past its 18 s, while neither gap between
             // statuses reaches the 10 s window. A charge still bound to the abort's wait would
             // have ended here.
             t.avancar(9500);
             t.servidor.enviar(QStringLiteral("PagamentoEfetuado"), confirmacao(p));
         },
         {}, QString(), 0, QStringLiteral("Aguarde"), 1},
        {"o POS aborta depois do cancelamento",
         [](PagamentoHubTest& t, LoadingDialogController& loading, const ordered_json&) {
             loading.setCancel(true);
             ASSERT_TRUE(t.abortoRecebido());
             // 12 s lies past the 10 s window, hence the one question, answered with a yes, and
             // short of the abort's 18 s, so it is the POS's message that ends the charge.
             t.avancar(12000);
             t.servidor.enviar(QStringLiteral("Erro"), {{"mensagem", "Transação abortada no POS."}});
         },
         {true}, QStringLiteral("Transação abortada no POS."), 1, QString(), 1},
        {"conexão perdida de vez",
         [](PagamentoHubTest& t, LoadingDialogController&, const ordered_json&) {
             // Refusing comes before dropping: the first new attempt follows a drop without a
             // pause and could otherwise still be accepted.
             t.servidor.recusar(true);
             t.servidor.derrubarConexoes();
             // The attempts fail one after the other while the operator keeps waiting: the clock
             // moves on until the hub gives up, however long the client takes to notice the drop
             // or a refusal.
             ASSERT_TRUE(ScreenTest::waitFor(
                 [&] {
                     // The condition itself moves the clock 2 s at every poll, so the reconnection
                     // pauses and the waiting windows run out side by side until the charge ends.
                     t.avancar(2000);
                     return t.cobrancaTerminou();
                 },
                 20000));
             EXPECT_GE(t.servidor.recusadas(), 1);
         },
         // The operator answers every keep-waiting question with "SIM", however many the
         // clock's moves raise.
         QList<bool>(1000, true), PagamentoHub::kConexaoPerdida, -1, QString(), 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The case of the lost connection leaves the server refusing, and the cases share one
        // server.
        servidor.recusar(false);
        // Both the index of this case's request in the server's list and the number from which
        // recebeu() and abortoRecebido() count.
        inicioDoCaso = servidor.invocacoes().size();
        LoadingDialogController loading(QStringLiteral("Aguardando o POS..."));
        // Counter and answers are shared with the question's callback, which may outlast the wait
        // that asked it.
        auto perguntas = std::make_shared<int>(0);
        auto respostas = std::make_shared<QList<bool>>(caso.respostasAPergunta);
        IPagamentoHub::Cobranca cobranca;
        cobranca.pedido.valor = 10;
        cobranca.pedido.tipo = 1;
        // The list of requests grows with each case, so every charge has a code of its own and a
        // late message from an earlier one cannot match it.
        cobranca.pedido.codigoExterno = QStringLiteral("pag-%1").arg(inicioDoCaso);
        cobranca.pedido.tipoParcelamento = EnumTipoParcelamentoPos::aVista;
        cobranca.pedido.tipoVenda = EnumTipoVenda::negociacao;
        cobranca.pos.serial = QStringLiteral("POS-SERIAL-01");
        // The charge gets a plain pointer to this turn's dialog, so it has to end before the turn
        // does.
        cobranca.loading = &loading;
        // The captures live in the callback object and not in the coroutine's frame. That is sound
        // here because the body never suspends: it runs to its end within the call.
        cobranca.aoExpirar = [perguntas, respostas]() -> QCoro::Task<bool> {
            ++*perguntas;
            // Once the listed answers are used up the reply is no, so an unexpected question ends
            // the charge and shows up in the checks instead of prolonging the wait.
            co_return respostas->isEmpty() ? false : respostas->takeFirst();
        };
        auto hub = novoHub();
        Andamento<TransacaoHubDto> cobrando(PagamentoHubCobrancaService(hub).cobrar(cobranca));
        ASSERT_TRUE(recebeu(inicioDoCaso + 1));
        const PagamentoHubServer::Invocacao pedido = servidor.invocacoes()[inicioDoCaso];
        EXPECT_EQ(pedido.metodo, QStringLiteral("SolicitarPagamento"));
        // The request above set neither the serials nor origemConexaoId nor the pdv. They are
        // filled in from the chosen POS, the counter's identity and the connection in use.
        EXPECT_EQ(pedido.mensagem["serialPOS"], "POS-SERIAL-01");
        EXPECT_EQ(pedido.mensagem["serialCliente"], "SERIAL-PDV-1");
        EXPECT_EQ(pedido.mensagem["origemConexaoId"], pedido.userId.toStdString());
        EXPECT_EQ(pedido.mensagem["pdv"]["versao"], "3.1.0");
        // Receiving the request is not enough: the window's timer is set after the hub completes
        // it, and the steps count their seconds from there.
        ASSERT_TRUE(aguardando());
        cobrancaTerminou = [o = cobrando.outcome] { return o->ended; };
        // An ASSERT that fails inside the steps leaves the lambda and not the test, so the checks
        // below still run and report.
        caso.passos(*this, loading, pedido.mensagem);
        ASSERT_TRUE(cobrando.terminou());
        EXPECT_EQ(cobrando.falha(), caso.falha);
        // The value is tested first because the EXPECT above does not stop the test when the
        // charge failed unexpectedly.
        if (caso.falha.isEmpty() && cobrando.outcome->value) {
            EXPECT_EQ(cobrando.outcome->value->codigoExterno, cobranca.pedido.codigoExterno);
            EXPECT_EQ(cobrando.outcome->value->idTransacao, QStringLiteral("TX-1"));
        }
        // Only the lost connection has a negative count: how many questions come up there depends
        // on how fast the client notices each refusal.
        if (caso.perguntas >= 0) EXPECT_EQ(*perguntas, caso.perguntas);
        if (!caso.mensagemFinal.isEmpty()) EXPECT_EQ(loading.message(), caso.mensagemFinal);
        // Counted to the end of the list, so a second abort for the same charge would fail the
        // case as surely as a missing one.
        int abortos = 0;
        for (qsizetype i = inicioDoCaso; i < servidor.invocacoes().size(); ++i) {
            if (servidor.invocacoes()[i].metodo != QLatin1String("AbortarPagamento")) continue;
            ++abortos;
            // The abort carries the charge's own request, product included.
            EXPECT_EQ(servidor.invocacoes()[i].mensagem["codigoExterno"], pedido.mensagem["codigoExterno"]);
            EXPECT_EQ(servidor.invocacoes()[i].mensagem["pdv"], pedido.mensagem["pdv"]);
        }
        EXPECT_EQ(abortos, caso.abortos);
        // Whatever the ending, the operation closes its connection, and the next case starts with
        // none open.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000));
    }
}

// The stand-in POS asks for the card for a card charge and shows a PIX charge as one.
TEST_F(PagamentoHubTest, TheApprovingStandInPosSpeaksOfTheChargesKind) {
    // From here the server answers as the POS by itself, so the test neither sends messages nor
    // moves the clock.
    servidor.setPos(PagamentoHubServer::posAprovando(30));
    // Types 1 and 4 are both asked for a card; the PIX type gets a text of its own.
    const struct {
        int tipo;
        const char* primeiroStatus;
    } casos[] = {{1, "Insira ou aproxime o cartão"}, {4, "Insira ou aproxime o cartão"},
                 {PagamentoHubServer::kTipoPix, "Aguardando pagamento do PIX"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        LoadingDialogController loading(QStringLiteral("Aguardando o POS..."));
        IPagamentoHub::Cobranca cobranca;
        cobranca.pedido.valor = 10;
        cobranca.pedido.tipo = caso.tipo;
        cobranca.pedido.codigoExterno = QStringLiteral("pag-%1").arg(caso.tipo);
        cobranca.pos.serial = QStringLiteral("POS-SERIAL-01");
        cobranca.loading = &loading;
        cobranca.aoExpirar = []() -> QCoro::Task<bool> { co_return false; };
        auto hub = novoHub();
        QStringList status;
        // Connected before the charge starts, so the first status cannot be missed.
        QObject::connect(hub.get(), &PagamentoHub::statusPagamento,
                         [&](const StatusPagamentoHubDto& s) { status << s.mensagem; });
        Andamento<TransacaoHubDto> cobrando(PagamentoHubCobrancaService(hub).cobrar(cobranca));
        ASSERT_TRUE(cobrando.terminou());
        EXPECT_EQ(cobrando.falha(), QString());
        // value(0) gives an empty text when no status came, so the check fails without reading
        // past the end of the list.
        EXPECT_EQ(status.value(0), QString::fromUtf8(caso.primeiroStatus));
    }
}

// A POS app that confirms this payment, from this counter, for another amount or as a cancelled
// transaction pays nothing: the charge ends with the operator's message.
TEST_F(PagamentoHubTest, AConfirmationOfAnotherAmountOrACancelledTransactionPaysNothing) {
    // An amount one centavo short, 99,99 for 100,00, is refused just like 1,00, and 0,00 is
    // treated as an amount and not as a missing one. The expected texts have a no-break space
    // after R$; an ordinary space would not match.
    const struct {
        const char* nome;
        PagamentoHubServer::Confirmacao confirmacao;
        QString falha;  // empty: paid
    } casos[] = {
        {"R$ 1,00 de R$ 100,00", {1.0, false},
         QStringLiteral("O POS confirmou R$\u00A01,00, valor diferente do cobrado (R$\u00A0100,00). O pagamento não foi "
                        "registrado; verifique a transação no POS.")},
        {"R$ 0,00 de R$ 100,00", {0.0, false},
         QStringLiteral("O POS confirmou R$\u00A00,00, valor diferente do cobrado (R$\u00A0100,00). O pagamento não foi "
                        "registrado; verifique a transação no POS.")},
        {"R$ 99,99 de R$ 100,00", {99.99, false},
         QStringLiteral("O POS confirmou R$\u00A099,99, valor diferente do cobrado (R$\u00A0100,00). O pagamento não "
                        "foi registrado; verifique a transação no POS.")},
        {"cancelada", {std::nullopt, true},
         QStringLiteral("O POS informou a transação como cancelada. O pagamento não foi registrado; verifique a "
                        "transação no POS.")},
        {"o valor cobrado", {100.0, false}, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servidor.setPos(PagamentoHubServer::posAprovando(30, caso.confirmacao));
        LoadingDialogController loading(QStringLiteral("Aguardando o POS..."));
        IPagamentoHub::Cobranca cobranca;
        cobranca.pedido.valor = 100;
        cobranca.pedido.tipo = 1;
        cobranca.pedido.codigoExterno = QStringLiteral("pag-100");
        cobranca.pos.serial = QStringLiteral("POS-SERIAL-01");
        cobranca.loading = &loading;
        // Always no: a charge that fell silent would end with the timeout message, which none of
        // the cases expects.
        cobranca.aoExpirar = []() -> QCoro::Task<bool> { co_return false; };
        Andamento<TransacaoHubDto> cobrando(PagamentoHubCobrancaService(novoHub()).cobrar(cobranca));
        ASSERT_TRUE(cobrando.terminou());
        EXPECT_EQ(cobrando.falha(), caso.falha);
        // Checked besides the message so that a charge can never report a failure and still hand
        // back a transaction that could be registered as paid.
        EXPECT_EQ(cobrando.outcome->value.has_value(), caso.falha.isEmpty()) << "a refused confirmation answers nothing";
        EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000));
    }
}

TEST_F(PagamentoHubTest, ReconnectsAfter0_2_10And30SecondsThenGivesUp) {
    auto hub = novoHub();
    // Emitted when the connection is given up for good and not at each drop, which is why it stays
    // at 0 through all the attempts below.
    QSignalSpy desconexoes(hub.get(), &PagamentoHub::desconectado);
    Andamento<void> pedido(hub->vincularPOS(QStringLiteral("AB")));
    ASSERT_TRUE(pedido.terminou());

    // A drop the hub recovers from: the first attempt comes at once on a new connection.
    servidor.derrubarConexoes();
    // advance(0) fires what is due already without letting time pass, enough for a first pause of
    // 0 ms. It sits inside the poll because the client may take a moment to notice the drop. The 2
    // counts the first connection and this one.
    ASSERT_TRUE(ScreenTest::waitFor([&] { relogio.advance(0); return servidor.conexoesAceitas() == 2; }, 5000));
    EXPECT_EQ(servidor.negociacoes().size(), 2);
    Andamento<void> depois(hub->vincularPOS(QStringLiteral("CD")));
    ASSERT_TRUE(depois.terminou());
    EXPECT_FALSE(depois.outcome->failure);

    // Refused from then on: one attempt after each pause, then the connection closes.
    servidor.recusar(true);
    servidor.derrubarConexoes();
    // The successful reconnection above began the series anew, so the first pause is 0 again. In
    // clock time the hub gives up after 0 + 2 + 10 + 30 = 42 s.
    for (const int espera : {0, 2000, 10000, 30000}) {
        SCOPED_TRACE(espera);
        ASSERT_TRUE(pausa(espera)) << "waiting: " << ::testing::PrintToString(relogio.dueIn());
        const int antes = servidor.recusadas();
        if (espera > 0) {
            // A millisecond short of the pause nothing was tried.
            avancar(espera - 1);
            // One millisecond remains, which shows that the pause is counted from the end of the
            // attempt before it and has not been restarted.
            EXPECT_EQ(relogio.dueIn(), QList<qint64>{1});
            EXPECT_EQ(servidor.recusadas(), antes);
        }
        EXPECT_EQ(desconexoes.size(), 0);
        // The first pause is due already and needs only a push; the others lack their last
        // millisecond.
        avancar(espera > 0 ? 1 : 0);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.recusadas() > antes; }, 5000));
    }
    EXPECT_TRUE(ScreenTest::waitFor([&] { return desconexoes.size() == 1; }, 5000));
    // Closed: nothing waits on the clock, so no attempt follows however long it runs.
    EXPECT_EQ(relogio.dueIn(), QList<qint64>{});
    const int esperado = servidor.recusadas();
    avancar(60000);
    EXPECT_EQ(servidor.recusadas(), esperado);
    // A hub that has given up does not connect again for a new request: the request fails, and
    // desconectado is not emitted a second time.
    Andamento<void> fechado(hub->vincularPOS(QStringLiteral("EF")));
    EXPECT_FALSE(fechado.falha().isEmpty());
    EXPECT_EQ(desconexoes.size(), 1);
}

// What the hub holds of a peer's text is bounded: a record whose separator never comes, or one
// message past the limit, drops the connection (which then recovers as from any drop) instead
// of growing in memory without end.
TEST_F(PagamentoHubTest, ARecordPastTheLimitDropsTheConnection) {
    // 300 KiB of a single letter, with no record separator in it. Four of these leave an
    // unfinished record of 1200 KiB gathered over several messages, while the other case passes
    // the limit with a single message of 1100 KiB.
    const QString pedaco(300 * 1024, u'x');
    const struct {
        const char* caso;
        int pedacos;
    } casos[] = {{"a record that never ends", 4}, {"one message past the limit", 0}};
    // 1 for the connection that the first request opens; each case adds the one that replaces the
    // dropped connection.
    int aceitas = 1;
    auto hub = novoHub();
    Andamento<void> pedido(hub->vincularPOS(QStringLiteral("AB")));
    ASSERT_TRUE(pedido.terminou());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.pedacos > 0) {
            for (int i = 0; i < c.pedacos; ++i) servidor.enviarTextoBruto(pedaco);
        } else {
            servidor.enviarTextoBruto(QString(1100 * 1024, u'y'));
        }
        ++aceitas;
        // Equality, and not "at least": each case must cost exactly one connection.
        ASSERT_TRUE(ScreenTest::waitFor([&] { relogio.advance(0); return servidor.conexoesAceitas() == aceitas; }, 5000));
        // Asked of the same hub object, to show that the connection which took over is usable and
        // that nothing of the oversized record is left in front of its messages.
        Andamento<void> depois(hub->vincularPOS(QStringLiteral("CD")));
        ASSERT_TRUE(depois.terminou());
        EXPECT_FALSE(depois.outcome->failure);
    }
}

TEST_F(PagamentoHubTest, ACancellationEndsWithTheDeletionOfItsAuthorisation) {
    VendaFormaPagamentoDto pagamento;
    // Filled in by hand so that the creation time is fixed and can be compared as text further
    // down.
    pagamento.base = BaseDtoFields{};
    pagamento.base->id = QStringLiteral("pag-1");
    pagamento.base->dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 30));
    pagamento.formaPagamento = EnumFormaPagamento::cartaoCredito;
    pagamento.bandeiraCartao = EnumBandeiraCartao::elo;
    pagamento.valor = 42.5;
    // The transaction record gets an id of its own here, and it is this id, not the payment's
    // "pag-1", that the request carries as codigoExterno.
    VendaFormaPagamentoTransacaoDto transacao = VendaFormaPagamentoTransacaoDto::novo();
    transacao.idTransacao = QStringLiteral("TX-7");
    transacao.codigoAutorizacao = QStringLiteral("AUT7");
    transacao.nsuTransacao = QStringLiteral("NSU7");
    transacao.parcelas = 2;
    transacao.tipoParcelamento = EnumTipoParcelamentoPos::parceladoEmissor;
    transacao.modeloPos = EnumModeloPOS::safraPay;
    transacao.serialDispositivo = QStringLiteral("DEV-7");
    pagamento.transacao = transacao;

    const ordered_json pedido = PagamentoHubMensagens::toJson(
        PagamentoHubCancelamentoTransacaoService::pedidoDeExclusao(pagamento, EnumTipoVenda::delivery));
    EXPECT_EQ(pedido["id"], "TX-7");
    EXPECT_EQ(pedido["codigoExterno"], transacao.base->id.toStdString());
    // The model goes out as its exact description, the text by which an acquirer's name is matched
    // to a model when a transaction is read.
    EXPECT_EQ(pedido["nomeAdquirente"], "Safra Pay");
    EXPECT_EQ(pedido["bandeiraCartao"], 6);
    EXPECT_EQ(pedido["tipo"], 1);
    EXPECT_EQ(pedido["tipoVenda"], 2);
    // No CNPJ was stored with the transaction, and it goes out as empty text because a reader
    // requires the key to be a string; a null would make the message unreadable.
    EXPECT_EQ(pedido["cnpjInstituicaoFinanceira"], "");
    // Taken from the payment's creation time, 09:30, with the milliseconds written even when they
    // are zero.
    EXPECT_EQ(pedido["dataHoraCriado"], "2026-01-02T09:30:00.000");
    EXPECT_TRUE(pedido["dataHoraCancelada"].is_null());
    // A copy that keeps the transaction and changes the form of payment alone, so cash is what
    // causes the refusal.
    VendaFormaPagamentoDto dinheiro = pagamento;
    dinheiro.formaPagamento = EnumFormaPagamento::dinheiro;
    EXPECT_EQ(appExceptionMessage([&] { PagamentoHubCancelamentoTransacaoService::pedidoDeExclusao(dinheiro, EnumTipoVenda::negociacao); }),
              QStringLiteral("Forma de pagamento inválida."));

    const struct {
        const char* nome;
        std::function<void(PagamentoHubTest&, const ordered_json&)> passos;
        QString falha;
    } casos[] = {
        {"exclusão desta autorização",
         [](PagamentoHubTest& t, const ordered_json& p) {
             ordered_json outra = p;
             // Everything else, the transaction id included, matches the request, so the
             // authorisation code alone has to tell the two deletions apart.
             outra["codigoAutorizacao"] = "AUT-OUTRA";
             outra["dataHoraCancelada"] = "2026-01-02T10:00:00.000";
             ASSERT_TRUE(t.entregue(QStringLiteral("PagamentoExcluido"), outra));
             t.servidor.enviar(QStringLiteral("StatusPagamento"), {{"mensagem", "Cancelando"}});
             // 9 s stays inside the 10 s window, whether it is counted from the request or from
             // the status just sent.
             t.avancar(9000);
             ordered_json esta = p;
             // One minute later than in the other deletion: the 10:01 checked at the end proves
             // which of the two events settled the cancellation.
             esta["dataHoraCancelada"] = "2026-01-02T10:01:00.000";
             t.servidor.enviar(QStringLiteral("PagamentoExcluido"), esta);
         },
         QString()},
        {"só exclusões de outra autorização e uma janela quieta",
         [](PagamentoHubTest& t, const ordered_json& p) {
             ordered_json outra = p;
             outra["codigoAutorizacao"] = "AUT-OUTRA";
             ASSERT_TRUE(t.entregue(QStringLiteral("PagamentoExcluido"), outra));
             // A full window after the foreign deletion was heard. It did not settle the
             // cancellation, and nothing here answers a question to go on, so the wait ends.
             t.avancar(10000);
         },
         QStringLiteral("A operação excedeu o tempo limite.")},
        {"erro do POS", [](PagamentoHubTest& t, const ordered_json&) {
             t.servidor.enviar(QStringLiteral("Erro"), {{"mensagem", "Transação não encontrada."}});
         },
         QStringLiteral("Transação não encontrada.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The index of this case's request, since the server's list keeps those of the cases
        // before.
        const qsizetype antes = servidor.invocacoes().size();
        IPagamentoHub::Cancelamento cancelamento;
        cancelamento.pos.serial = QStringLiteral("POS-SERIAL-01");
        cancelamento.pagamento = pagamento;
        cancelamento.tipoVenda = EnumTipoVenda::delivery;
        Andamento<TransacaoHubDto> cancelando(PagamentoHubCancelamentoTransacaoService(novoHub()).cancelarTransacao(cancelamento));
        ASSERT_TRUE(recebeu(antes + 1));
        // A copy and not a reference, because the server's list may grow and move its elements
        // while the case runs. The steps build the POS's answers out of it.
        const ordered_json enviado = servidor.invocacoes()[antes].mensagem;
        EXPECT_EQ(servidor.invocacoes()[antes].metodo, QStringLiteral("SolicitarExclusaoPagamento"));
        EXPECT_EQ(enviado["serialPOS"], "POS-SERIAL-01");
        EXPECT_EQ(enviado["serialCliente"], "SERIAL-PDV-1");
        EXPECT_EQ(enviado["pdv"]["nome"], "BELTRO");
        ASSERT_TRUE(aguardando());
        caso.passos(*this, enviado);
        // falha() waits for the flow itself, so no separate check that it ended comes first.
        EXPECT_EQ(cancelando.falha(), caso.falha);
        if (caso.falha.isEmpty() && cancelando.outcome->value) {
            EXPECT_EQ(cancelando.outcome->value->codigoAutorizacao, QStringLiteral("AUT7"));
            EXPECT_EQ(cancelando.outcome->value->dataHoraCancelada, QDateTime(QDate(2026, 1, 2), QTime(10, 1)));
        }
    }
}
