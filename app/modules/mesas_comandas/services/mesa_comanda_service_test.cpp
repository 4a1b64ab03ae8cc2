/*
 * Runs the table-and-tab service against the fixture's database, a loopback payment-order service
 * and scripted answers from the base. A typical test opens a sale with abrirMesa, calls a read,
 * updateEmFechamento or a cloud check, and then compares the returned DTO with the stored rows and
 * the requests received. The operator's answers are lambdas in a Perguntas; many of them log to a
 * list, so the order of the questions is asserted too. Fixture members such as config,
 * pos->terminais and baseAtiva are changed while a service already exists, so the tests rely on it
 * reading them at call time.
 */
#include <gtest/gtest.h>

#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "app/modules/mesas_comandas/testdata/mesa_comanda_service_fixture.h"
#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/shared/api/api_exception.h"
#include "testing/app_exception_message.h"

namespace mesa_comanda_service_test {

using json = nlohmann::ordered_json;

// The serial is derived from the name: "Balcão" gives "SN-Balcão", the same text the tests
// register with knowPos.
OrdemPagamentoConfigPosDto terminal(const QString& id, int idPos, const QString& nome) {
    return OrdemPagamentoConfigPosDto{.base = {.id = id}, .idPos = idPos, .nome = nome, .serial = QStringLiteral("SN-") + nome};
}

// Answers yes to the closing question and then gives escolhido as the POS, where std::nullopt
// plays an operator who leaves the choice without picking. The list is captured by reference and
// must outlive the returned object, while escolhido is copied into the lambda.
IMesaComandaService::Perguntas fecharCom(std::optional<OrdemPagamentoConfigPosDto> escolhido, QStringList& perguntas) {
    IMesaComandaService::Perguntas p;
    p.fechar = [&perguntas] {
        perguntas << QStringLiteral("fechar");
        return true;
    };
    p.escolherPos = [&perguntas, escolhido](const QList<OrdemPagamentoConfigPosDto>&) {
        perguntas << QStringLiteral("pos");
        return escolhido;
    };
    // Logging the order's number lets one comparison show that the callback ran, when it ran and
    // which order it was given.
    p.onOrdemPagamentoCompleted = [&perguntas](const VendaOrdemPagamentoDto& o) {
        perguntas << QStringLiteral("ordem %1").arg(o.idOrdemPagamento);
    };
    return p;
}

// Absent settings and switched-off settings give different messages, and each read is put through
// both.
TEST_F(MesaComandaServiceTest, EveryReadNeedsTheSettingsSwitchedOn) {
    const std::shared_ptr<MesaComandaService> s = servico();
    // getByIds is called with an empty list on purpose: the settings check has to come before any
    // shortcut for having nothing to look up.
    const std::vector<std::function<void()>> leituras = {[&] { s->load(); }, [&] { s->getById(QStringLiteral("x")); },
                                                        [&] { s->getByIds({}); },
                                                        [&] { s->getQuantidadeMesasComLocalizacao(); }};
    for (const auto& ler : leituras) {
        semConfig = true;
        EXPECT_EQ(appExceptionMessage(ler), QStringLiteral("Não foi encontrada nenhuma configuração."));
        // Each condition is undone before the next is set, so one message can't hide the other and
        // the next read starts from valid settings.
        semConfig = false;
        config.habilitado = false;
        EXPECT_EQ(appExceptionMessage(ler), QStringLiteral("Configuração de mesas e comandas não está habilitada."));
        config.habilitado = true;
    }
}

TEST_F(MesaComandaServiceTest, OneCardIsReadByItsServiceAndWithoutAnIdTheFirstOfTheScreen) {
    // Table 5 is opened before table 3, so the "3" expected below for a missing id shows that the
    // first card goes by number and not by order of opening.
    const VendaDto v5 = abrirMesa(QStringLiteral("m5"), 5);
    abrirMesa(QStringLiteral("m3"), 3);
    const std::shared_ptr<MesaComandaService> s = servico();
    const std::optional<MesaComandaDto> card = s->getById(v5.atendimento->base->id);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->identificador(), QStringLiteral("5"));
    EXPECT_EQ(s->getById(std::nullopt)->identificador(), QStringLiteral("3"));

    VendaDto finalizada = *vendaService->getById(v5.base->id);
    // Writing the finishing time straight to the sale's row leaves its service row untouched, so
    // the card can only vanish because the read looks at the sale.
    db()->execute("UPDATE venda SET data_hora_finalizada = ? WHERE id_venda = ?", {QStringLiteral("2026-01-02T11:00:00.000"), v5.base->id});
    EXPECT_FALSE(s->getById(finalizada.atendimento->base->id)) << "a finished sale's service has no card";

    // Table 3 still has an open sale here, so the empty result shows that the mode decides which
    // services count, even for a service object created earlier.
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    EXPECT_FALSE(s->getById(std::nullopt)) << "tab mode: no open tab";
}

// Tabs whose guests were placed at a table make it taken: the same status on the tables
// screen's card and among the move's destinations, both read from the open services.
TEST_F(MesaComandaServiceTest, ATableHoldingPlacedTabsIsTakenOnEveryScreen) {
    // Table 6 gets no tabs and serves as the control: the two placed tabs must be counted at table
    // 5 alone.
    mesa("m5", 5);
    mesa("m6", 6);
    for (const int numero : {1, 2}) {
        ComandaConfigDto comanda;
        comanda.numero = numero;
        // The tab is stored before the sale whose service refers to it by id.
        ComandaConfigRepositoryLocal().save(comanda, false);
        VendaDto v = venda(EnumTipoVenda::atendimento, 30);
        v.atendimento->idComanda = comanda.base->id;
        v.atendimento->identificador = QString::number(numero);
        // The tab is tied to its table by the table's number as text, "5", and not by the table's
        // id, "m5".
        v.atendimento->localizacao = QStringLiteral("5");
        vendaService->saveOrUpdate(v);
    }
    const QList<MesaComandaDto> cards = servico()->load();
    ASSERT_EQ(cards.size(), 2);
    // Expected values in the order load returns the cards: table 5 with two tabs, then table 6
    // with none.
    const struct {
        int quantidade;
        EnumStatusMesaComanda status;
        QString display;
    } esperado[] = {{2, EnumStatusMesaComanda::ocupada, "OCUPADA"}, {0, EnumStatusMesaComanda::livre, "LIVRE"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cards[i].identificador().toStdString());
        EXPECT_EQ(cards[i].quantidadeAtendimentos, esperado[i].quantidade);
        EXPECT_EQ(EnumStatusMesaComandaHelper::doCard(cards[i]), esperado[i].status) << "the move's destination";
        // The store is built from the same DTO, and its count is handed over after construction.
        // The display text below is right only because the factory refreshes it then; the
        // constructor works it out before the count is known.
        const std::shared_ptr<MesaComandaStore> card = MesaComandaStoreFactory::fromDto(cards[i]);
        EXPECT_EQ(card->status(), esperado[i].status) << "the tables screen's card";
        EXPECT_EQ(card->display(), esperado[i].display);
        // Converting back must keep the count: with no service of its own, the table would
        // otherwise be derived as free.
        EXPECT_EQ(EnumStatusMesaComandaHelper::doCard(card->toDto()), esperado[i].status);
        card->dispose();
    }
}

// Covers one full closing and then a repeat of it, comparing what the operator was asked, what was
// sent and what the card shows afterwards.
TEST_F(MesaComandaServiceTest, ClosingABillOnAPosSendsOneOrderAndARetrySendsNoSecond) {
    servicoOrdens.acceptPaymentOrders();
    servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-Balcão"));
    pos->terminais = {terminal(QStringLiteral("t1"), 7, QStringLiteral("Balcão"))};
    const VendaDto v = abrirMesa(QStringLiteral("m5"), 5);
    const std::shared_ptr<MesaComandaService> s = servico();
    QStringList perguntas;

    // One request copied from the opened sale serves both calls, so the repeat still carries the
    // versao from before the first closing.
    VendaAtendimentoDto pedido = *v.atendimento;
    pedido.emFechamento = true;
    const std::optional<VendaAtendimentoDto> salvo = s->updateEmFechamento(pedido, fecharCom(pos->terminais[0], perguntas));
    ASSERT_TRUE(salvo);
    EXPECT_TRUE(salvo->emFechamento);
    // The order matters: the closing question, then the POS, and the completion callback once the
    // order has its number.
    EXPECT_EQ(perguntas, (QStringList{"fechar", "pos", "ordem 1"}));
    // Two requests but one live order: the refused first try creates nothing, and last() is the
    // body that was accepted.
    const QList<LoopbackRequest> envios = servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento"));
    ASSERT_EQ(envios.size(), 2) << "the first try is refused for want of a token";
    const json corpo = json::parse(envios.last().body.toStdString());
    EXPECT_FALSE(corpo.contains("pos")) << "the service knows its POS by number";
    EXPECT_EQ(corpo["idPOS"], 7);
    EXPECT_EQ(corpo["titulo"], "Mesa 5");
    // The text is compared because the JSON library treats 30 and 30.0 as equal numbers, so
    // comparing values would miss a lost decimal part.
    EXPECT_EQ(corpo["total"].dump(), "30.0") << "money goes as a number with decimals";
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1);

    // The card is read afresh, so these checks cover what was stored and not just the DTO that
    // updateEmFechamento returned.
    const MesaComandaDto card = *s->getById(v.atendimento->base->id);
    ASSERT_TRUE(card.ordemPagamento);
    EXPECT_EQ(card.ordemPagamento->idOrdemPagamento, 1);
    EXPECT_EQ(card.ordemPagamento->nomePOS, QStringLiteral("Balcão"));
    EXPECT_TRUE(card.venda->atendimento.emFechamento);
    EXPECT_GT(card.venda->atendimento.versao, v.atendimento->versao);

    // Cleared so that the list below holds the repeat alone. The POS is asked for again, but no
    // "ordem" entry follows because no new order is completed.
    perguntas.clear();
    s->updateEmFechamento(pedido, fecharCom(pos->terminais[0], perguntas));
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1) << "a bill already waiting on a POS sends no second order";
    EXPECT_EQ(perguntas, (QStringList{"fechar", "pos"}));
}

// The service made the order but its answer never came, or came without the order's number:
// the sale already holds the order, recorded before it went, and the retry asks the service under
// its key, which answers the order it made; no second order waits on the POS.
TEST_F(MesaComandaServiceTest, AnOrderWhoseAnswerNeverCameIsRecordedAndTheRetrySettlesItWithoutASecond) {
    using Falha = OskelApiServer::PaymentOrderAnswerFault;
    // In each case the first closing fails after the order is made, and the same request is then
    // sent again. The checks after each call look at the service's live orders, the sale's rows
    // and the closing flag.
    servicoOrdens.acceptPaymentOrders();
    servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-Balcão"));
    pos->terminais = {terminal(QStringLiteral("t1"), 7, QStringLiteral("Balcão"))};
    // Only the late answer needs the time-out shortened (the client's own is 15 s); the other
    // answers come at once, so on a loaded machine a short time-out there would cut the call
    // before the service made the order.
    const struct {
        const char* nome;
        Falha falha;
        // esperaMs is how long the loopback service holds its answer and tempoLimiteMs how long
        // the client waits. In the late case 1500 against 300 makes the client give up first.
        int esperaMs;
        int tempoLimiteMs;
    } casos[] = {
        {"an answer without the order's number", Falha::withoutId, 0, OrdemPagamentoApi::kTimeoutMs},
        {"an answer cut half-way", Falha::cut, 0, OrdemPagamentoApi::kTimeoutMs},
        {"an answer past the time-out", Falha::late, 1500, 300},
    };
    int numero = 1;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Nothing resets the limit within a case, so the retry runs under it too; it succeeds
        // because the fault covers one answer only.
        tempoLimiteOrdensMs = caso.tempoLimiteMs;
        const VendaDto v = abrirMesa(QStringLiteral("m%1").arg(numero), numero);
        // Each case has its own table and title ("Mesa 1", "Mesa 2", "Mesa 3"). The loopback
        // service keeps its orders between cases, so counting by title is what isolates them.
        const QString titulo = QStringLiteral("Mesa %1").arg(numero++);
        // A lambda, so that each use queries again and the same expression shows the rows before
        // and after the retry. Status 0 selects pending orders.
        const auto registros = [&] {
            return db()->rawQuery("SELECT id_venda_ordem_pagamento, id_ordem_pagamento FROM venda_ordem_pagamento "
                                  "WHERE id_venda = ? AND status = 0 AND data_hora_deletado IS NULL",
                                  {v.base->id});
        };
        const std::shared_ptr<MesaComandaService> s = servico();
        QStringList perguntas;
        VendaAtendimentoDto pedido = *v.atendimento;
        pedido.emFechamento = true;
        // Requests pile up across the cases; this count marks where the current one starts, so
        // that the key check at the end skips earlier tables.
        const qsizetype enviosAntes = servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento")).size();

        servicoOrdens.faultNextPaymentOrderAnswer(caso.falha, caso.esperaMs);
        EXPECT_EQ(appExceptionMessage([&] { s->updateEmFechamento(pedido, fecharCom(pos->terminais[0], perguntas)); }),
                  EnvioOrdemPagamentoVenda::kEnvioNaoConfirmado);
        EXPECT_EQ(servicoOrdens.livePaymentOrders(titulo), 1) << "the order waits on the POS";
        ASSERT_EQ(registros().size(), 1) << "and the sale holds it";
        // The row is written before the order's number is known and holds kNumeroNaoConfirmado
        // until an answer supplies the real one.
        EXPECT_EQ(registros().first()["id_ordem_pagamento"].toLongLong(), VendaOrdemPagamentoDto::kNumeroNaoConfirmado);
        // The order is recorded, but the bill must not count as closing while its sending is
        // unconfirmed.
        EXPECT_FALSE(s->getById(v.atendimento->base->id)->venda->atendimento.emFechamento);

        const std::optional<VendaAtendimentoDto> salvo = s->updateEmFechamento(pedido, fecharCom(pos->terminais[0], perguntas));
        ASSERT_TRUE(salvo);
        EXPECT_TRUE(salvo->emFechamento);
        EXPECT_EQ(servicoOrdens.livePaymentOrders(titulo), 1) << "the retry sent no second order";
        // Still one row, now with a real number: the retry settles the recorded order and leaves
        // no second pending one.
        ASSERT_EQ(registros().size(), 1);
        EXPECT_NE(registros().first()["id_ordem_pagamento"].toLongLong(), VendaOrdemPagamentoDto::kNumeroNaoConfirmado);
        // The row's own id is the idempotency key. The loop below also covers the failed first
        // try, so the key must have existed before anything was sent and stayed the same through
        // the retry.
        const QString chave = registros().first()["id_venda_ordem_pagamento"].toString();
        const QList<LoopbackRequest> envios = servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento"));
        for (qsizetype i = enviosAntes; i < envios.size(); ++i)
            EXPECT_EQ(envios[i].header("Idempotency-Key"), chave.toUtf8()) << "every send names the order recorded";
    }
}

// Reopening a bill whose order was never confirmed settles it with the service first: the
// order the service made is the one withdrawn, so none is left waiting on the POS; one whose
// POS is no longer linked here can wait nowhere and is cancelled without a call.
TEST_F(MesaComandaServiceTest, ReopeningABillWithAnUnconfirmedOrderWithdrawsTheOrderTheServiceMade) {
    // Both cases start from the same failed closing, which leaves a live order at the service and
    // an unnumbered one in the sale. They differ only in whether the POS is still linked when the
    // bill is reopened.
    servicoOrdens.acceptPaymentOrders();
    servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-Balcão"));
    const struct {
        const char* nome;
        bool posDesvinculado;
    } casos[] = {
        {"the POS still linked", false},
        {"the POS unlinked since", true},
    };
    int numero = 1;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Linked again on each pass because the closing needs a POS to send to; the unlinking
        // happens only after the failed send.
        pos->terminais = {terminal(QStringLiteral("t1"), 7, QStringLiteral("Balcão"))};
        VendaDto v = abrirMesa(QStringLiteral("m%1").arg(numero), numero);
        const QString titulo = QStringLiteral("Mesa %1").arg(numero++);
        const std::shared_ptr<MesaComandaService> s = servico();
        QStringList perguntas;
        VendaAtendimentoDto fechar = *v.atendimento;
        fechar.emFechamento = true;
        servicoOrdens.faultNextPaymentOrderAnswer(OskelApiServer::PaymentOrderAnswerFault::withoutId);
        EXPECT_EQ(appExceptionMessage([&] { s->updateEmFechamento(fechar, fecharCom(pos->terminais[0], perguntas)); }),
                  EnvioOrdemPagamentoVenda::kEnvioNaoConfirmado);
        ASSERT_EQ(servicoOrdens.livePaymentOrders(titulo), 1);
        if (caso.posDesvinculado) pos->terminais.clear();
        const qsizetype enviosAntes = servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento")).size();

        // Read again because the failed closing added the order to the stored sale, while v still
        // holds the sale as it was opened.
        v = *vendaService->getById(v.base->id);
        VendaAtendimentoDto reabrir = *v.atendimento;
        // The failed closing never set the flag, so this asks for false on a bill that is already
        // open. The reopening must still deal with the unconfirmed order.
        reabrir.emFechamento = false;
        IMesaComandaService::Perguntas sim;
        sim.reabrir = [](const VendaDto&) { return true; };
        ASSERT_TRUE(s->updateEmFechamento(reabrir, sim));
        if (!caso.posDesvinculado) EXPECT_EQ(servicoOrdens.livePaymentOrders(titulo), 0) << "the order made was withdrawn";
        // One more send is expected while the POS is linked, to learn the order's number. The
        // withdrawal goes to the order's own path, so it isn't counted here. With the POS unlinked
        // the count must not move.
        EXPECT_EQ(servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento")).size(),
                  enviosAntes + (caso.posDesvinculado ? 0 : 1));
        // The query filters on neither status nor deletion, so a single row also shows that no
        // extra order was stored along the way.
        const QList<SqlRow> linhas =
            db()->rawQuery("SELECT id_ordem_pagamento, status FROM venda_ordem_pagamento WHERE id_venda = ?", {v.base->id});
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas.first()["status"].toInt(), 2) << "cancelled, and so no longer pending";
        // Both sides are booleans: the number must have been filled in exactly when the POS was
        // still linked. Unlinked, the row keeps kNumeroNaoConfirmado and the comparison is false
        // == false.
        EXPECT_EQ(linhas.first()["id_ordem_pagamento"].toLongLong() != VendaOrdemPagamentoDto::kNumeroNaoConfirmado,
                  !caso.posDesvinculado)
            << "the number the service answered is kept";
    }
}

// Goes through the ways to close without an order (no POS linked, the ignore entry, a POS numbered
// 0) and then the two ways to give up, which must leave the bill as it was.
TEST_F(MesaComandaServiceTest, ClosingWithoutAPosOrIgnoringItSendsNothingAndGivingUpSavesNothing) {
    servicoOrdens.acceptPaymentOrders();
    const VendaDto v = abrirMesa(QStringLiteral("m5"), 5);
    const std::shared_ptr<MesaComandaService> s = servico();
    VendaAtendimentoDto pedido = *v.atendimento;
    pedido.emFechamento = true;
    QStringList perguntas;

    // The std::nullopt answer is never asked for here: with no terminals linked, escolherPos isn't
    // called and the closing goes through.
    ASSERT_TRUE(s->updateEmFechamento(pedido, fecharCom(std::nullopt, perguntas)));
    EXPECT_EQ(perguntas, QStringList{"fechar"}) << "no POS linked: only the closing question";

    // Reset in SQL so that no reopening logic runs. It is done once before the loop, so the second
    // terminal is tried on a bill already closing, which still asks both questions.
    db()->execute("UPDATE venda_atendimento SET em_fechamento = 0");
    // Each terminal has one disqualifying trait: the first has the id IGNORAR but a usable number,
    // 3, and the second an ordinary id but number 0. Either trait alone must prevent the sending.
    pos->terminais = {terminal(QStringLiteral("IGNORAR"), 3, QStringLiteral("Ignorar")), terminal(QStringLiteral("t0"), 0, QStringLiteral("Zero"))};
    for (const OrdemPagamentoConfigPosDto& escolhido : pos->terminais) {
        perguntas.clear();
        ASSERT_TRUE(s->updateEmFechamento(pedido, fecharCom(escolhido, perguntas)));
        EXPECT_EQ(perguntas, (QStringList{"fechar", "pos"}));
    }
    EXPECT_TRUE(servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento")).isEmpty());

    db()->execute("UPDATE venda_atendimento SET em_fechamento = 0");
    perguntas.clear();
    // The same std::nullopt as in the first closing, but with terminals linked the question is now
    // asked, and leaving it unanswered abandons the whole closing.
    EXPECT_FALSE(s->updateEmFechamento(pedido, fecharCom(std::nullopt, perguntas))) << "the operator closed the POS choice";
    IMesaComandaService::Perguntas recusa;
    // escolherPos is left unset: a no to the first question has to end the call before the POS
    // comes up.
    recusa.fechar = [] { return false; };
    EXPECT_FALSE(s->updateEmFechamento(pedido, recusa));
    EXPECT_EQ(db()->rawQuery("SELECT em_fechamento FROM venda_atendimento").first().value("em_fechamento").toInt(), 0);
}

// Two pending orders surround a finished one, so the test can tell cancelling the pending ones
// from cancelling everything or stopping after the first.
TEST_F(MesaComandaServiceTest, ReopeningCancelsEachPendingOrderWithADeleteAndASaveAndKeepsTheOthers) {
    VendaDto v = abrirMesa(QStringLiteral("m5"), 5);
    // Naming std::pair in the first element fixes the list's element type; the other braced pairs
    // can't be deduced on their own.
    for (const auto& [numero, status] : {std::pair{41, EnumStatusOrdemPagamento::pendente}, {42, EnumStatusOrdemPagamento::finalizada},
                                         {43, EnumStatusOrdemPagamento::pendente}}) {
        v.ordensPagamento.append(VendaOrdemPagamentoDto(std::nullopt, numero, v.base->id, status, QStringLiteral("Balcão")));
        if (status == EnumStatusOrdemPagamento::pendente) servicoOrdens.servePaymentOrder(numero, "{}");
    }
    // The saved sale replaces v, so the reopening request below is built from what was stored.
    v = vendaService->saveOrUpdate(v);
    db()->execute("UPDATE venda_atendimento SET em_fechamento = 1");
    const std::shared_ptr<MesaComandaService> s = servico();
    VendaAtendimentoDto reabrir = *v.atendimento;
    reabrir.emFechamento = false;

    IMesaComandaService::Perguntas nao;
    // A refused reopening must come before any withdrawal, hence the check that order 41 received
    // no request.
    nao.reabrir = [](const VendaDto&) { return false; };
    EXPECT_FALSE(s->updateEmFechamento(reabrir, nao));
    EXPECT_TRUE(servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/41")).isEmpty());

    // Read after the refused attempt, so the difference checked later belongs to the accepted
    // reopening alone.
    const int versaoAntes = vendaService->getById(v.base->id)->versao;
    IMesaComandaService::Perguntas sim;
    // The yes depends on the sale passed in carrying all three orders; given a sale without them,
    // this answers no and the assertion below fails.
    sim.reabrir = [](const VendaDto& venda) { return venda.ordensPagamento.size() == 3; };
    const std::optional<VendaAtendimentoDto> salvo = s->updateEmFechamento(reabrir, sim);
    ASSERT_TRUE(salvo);
    EXPECT_FALSE(salvo->emFechamento);
    for (const char* caminho : {"ordemPagamento/41", "ordemPagamento/43"}) {
        const QList<LoopbackRequest> pedidos = servicoOrdens.paymentOrderRequestsTo(QString::fromLatin1(caminho));
        ASSERT_FALSE(pedidos.isEmpty()) << caminho;
        // The last request is the one checked, as a refused try may come before it on the same
        // path.
        EXPECT_EQ(pedidos.last().method, QStringLiteral("DELETE"));
    }
    EXPECT_TRUE(servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/42")).isEmpty());
    const VendaDto depois = *vendaService->getById(v.base->id);
    // Orders 41 and 43 account for the +2. The finished order 42 adds nothing, and neither does
    // clearing the closing flag.
    EXPECT_EQ(depois.versao, versaoAntes + 2) << "the sale is saved once per cancelled order";
    for (const VendaOrdemPagamentoDto& o : depois.ordensPagamento)
        EXPECT_EQ(o.status, o.idOrdemPagamento == 42 ? EnumStatusOrdemPagamento::finalizada : EnumStatusOrdemPagamento::cancelada);
    // The finished order is still in the sale, so an empty field shows that the card carries
    // pending orders only.
    EXPECT_FALSE(s->getById(v.atendimento->base->id)->ordemPagamento);
}

// An order the service no longer knows waits on no POS: the reopening goes on and marks it
// cancelled. Any other refusal (an order the service keeps, say paid) stops it with the order
// still pending and the bill still closing.
TEST_F(MesaComandaServiceTest, ReopeningGoesOnPastAnOrderTheServiceNoLongerKnowsButNoOtherRefusal) {
    struct Caso {
        const char* nome;
        int resposta;  // 0: the service does not know the order
        bool reaberta;
    };
    for (const Caso& c : {Caso{"unknown order (404)", 0, true}, Caso{"kept by the service (409)", 409, false},
                          Caso{"service in trouble (500)", 500, false}}) {
        SCOPED_TRACE(c.nome);
        // The reply code keeps the cases apart: 0, 409 and 500 give tables 5, 414 and 505, and
        // orders 70, 479 and 570.
        VendaDto v = abrirMesa(QStringLiteral("m%1").arg(c.resposta), 5 + c.resposta);
        const int numero = 70 + c.resposta;
        v.ordensPagamento.append(
            VendaOrdemPagamentoDto(std::nullopt, numero, v.base->id, EnumStatusOrdemPagamento::pendente, QStringLiteral("Balcão")));
        // With 0 the order is never registered with the loopback service, which is what makes it
        // unknown there. The other codes register it first and then make it answer with that
        // status.
        if (c.resposta) {
            servicoOrdens.servePaymentOrder(numero, "{}");
            servicoOrdens.troublePaymentOrder(numero, c.resposta);
        }
        v = vendaService->saveOrUpdate(v);
        db()->execute("UPDATE venda_atendimento SET em_fechamento = 1 WHERE id_venda = ?", {v.base->id});
        VendaAtendimentoDto reabrir = *v.atendimento;
        reabrir.emFechamento = false;
        IMesaComandaService::Perguntas sim;
        sim.reabrir = [](const VendaDto&) { return true; };

        const std::shared_ptr<MesaComandaService> s = servico();
        std::optional<VendaAtendimentoDto> salvo;
        // A refusal surfaces as an exception. It is swallowed so that the state can be checked
        // afterwards: salvo stays empty, which is what the next check expects of a refused
        // reopening.
        try {
            salvo = s->updateEmFechamento(reabrir, sim);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(salvo.has_value(), c.reaberta);
        // The stored flag and the pending row must agree with the result: all three show the
        // reopening, or none does.
        EXPECT_EQ(db()->rawQuery("SELECT em_fechamento FROM venda_atendimento WHERE id_venda = ?", {v.base->id})
                      .first()
                      .value("em_fechamento")
                      .toInt(),
                  c.reaberta ? 0 : 1);
        EXPECT_EQ(db()->rawQuery("SELECT 1 FROM venda_ordem_pagamento WHERE id_venda = ? AND status = 0 "
                                 "AND data_hora_deletado IS NULL",
                                 {v.base->id})
                      .size(),
                  c.reaberta ? 0 : 1)
            << "a live pending order";
    }
}

// Starts with the base inactive, when neither a post nor a table sync may happen, then activates
// it and tries one kind of answer after another.
TEST_F(MesaComandaServiceTest, TheVersionCheckAsksNothingWhileTheBaseIsInactiveAndLetsTheOperatorThroughUnless423) {
    const VendaDto v = abrirMesa(QStringLiteral("m5"), 5);
    const std::shared_ptr<MesaComandaService> s = servico();
    const std::shared_ptr<MesaComandaStore> card = MesaComandaStoreFactory::fromDto(*s->getById(v.atendimento->base->id));
    s->updateFromCloud(card.get(), card->atendimento());
    EXPECT_TRUE(postados.isEmpty()) << "nothing is sent while the base is inactive";
    EXPECT_TRUE(mesaSinc->chamadas.isEmpty());

    // The same service object now has to post, so whether the base is active is checked on each
    // call.
    baseAtiva = true;
    EXPECT_TRUE(s->validarVersoesCloud(v.atendimento, card->mesa()->toDto(), v));
    ASSERT_EQ(postados.size(), 1);
    EXPECT_EQ(postados[0].first, QStringLiteral("helpers/validar/versoes/mesa-venda-atendimento"));
    const json& corpo = postados[0].second;
    EXPECT_EQ(corpo["idMesa"], "m5");
    // corpo is const, and operator[] on a const JSON object doesn't create absent keys, so this
    // read needs idComanda to be present with an explicit null.
    EXPECT_TRUE(corpo["idComanda"].is_null());
    EXPECT_EQ(corpo["idVenda"], v.base->id.toStdString());
    EXPECT_EQ(corpo["versaoVenda"], v.versao);
    EXPECT_EQ(corpo["idVendaAtendimento"], v.atendimento->base->id.toStdString());

    // A server error and a lost connection both return true, so an outage doesn't stop the
    // operator's work. Only LockedException makes the check return false.
    respostaBase = [] { throw ApiException(QStringLiteral("Erro interno."), 500); };
    EXPECT_TRUE(s->validarVersoesCloud(v.atendimento, std::nullopt, v));
    respostaBase = [] { throw std::runtime_error("sem conexão"); };
    EXPECT_TRUE(s->validarVersoesCloud(v.atendimento, std::nullopt, v));
    respostaBase = [] { throw LockedException(QStringLiteral("Recurso indisponível no momento.")); };
    EXPECT_FALSE(s->validarVersoesCloud(v.atendimento, std::nullopt, v));
}

// A refusal from the base has to lead to fetching the newer table, storing it, updating the card
// and only then stopping the action with a message.
TEST_F(MesaComandaServiceTest, ATableBlockedOnAnotherDeviceReachesTheCardAndStopsTheAction) {
    abrirMesa(QStringLiteral("m5"), 5);
    const std::shared_ptr<MesaComandaService> s = servico();
    MesaConfigDto livre;
    livre.base->id = QStringLiteral("m9");
    livre.numero = 9;
    MesaConfigRepositoryLocal().save(livre, false);
    // The cards come ordered by table number, so index 1 is table 9, the free one, after table 5
    // with its open sale.
    const std::shared_ptr<MesaComandaStore> card = MesaComandaStoreFactory::fromDto(s->load()[1]);
    ASSERT_EQ(card->identificador(), QStringLiteral("9"));

    baseAtiva = true;
    respostaBase = [] { throw LockedException(QStringLiteral("Versões diferentes.")); };
    // The cloud copy differs from the stored table in its block flag and its versao; the 7 later
    // shows that this copy replaced the local row.
    MesaConfigDto bloqueada = livre;
    bloqueada.bloqueada = true;
    bloqueada.versao = 7;
    mesaSinc->mesaNaNuvem = bloqueada;
    EXPECT_EQ(appExceptionMessage([&] { s->updateFromCloud(card.get()); }), QStringLiteral("A mesa foi bloqueada por outro dispositivo."));
    // The call above threw, yet the card has changed: the store is updated before the exception
    // leaves, so the screen shows the reason for the stop.
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::bloqueada) << "the card already shows the blocked table";
    EXPECT_EQ(mesaSinc->chamadas, (QStringList{"getById m9"}));
    // The table has no service whose sale could be looked up, so the search goes by the table's
    // id.
    EXPECT_EQ(sinc->chamadas, (QStringList{"getByIdMesa m9"})) << "a free table asks the base for its open sale";
    EXPECT_EQ(MesaConfigRepositoryLocal().getById(QStringLiteral("m9"))->versao, 7) << "the newer table is stored";
    card->dispose();
}

}  // namespace mesa_comanda_service_test
