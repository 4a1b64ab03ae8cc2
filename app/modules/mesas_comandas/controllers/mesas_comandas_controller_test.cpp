/*
 * Drives MesasComandasController over a real database, with the sync, the list of POS terminals
 * and the payment-order service answered by the fixture. A test usually stores its tables, tabs
 * and services first and then builds the controller, whose load() turns them into cards. Later
 * changes reach it in two ways: a record told on one of the sync's streams with saved(), or a
 * coroutine awaited by the test. The coroutines that block, close or reopen hand back a table
 * record or a session, and the tests put it on the card before reading the card's status. Cards
 * are compared mostly as "label:status" texts in screen order.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>

#include "app/modules/mesas_comandas/testdata/mesa_comanda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/modules/mesas_comandas/testdata/rotulos_cards.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace mesas_comandas_controller_test {

// The screen's state over a real file and the real cards' service; the sync's saved records
// are handed to its streams by the test, as the sync would after storing them.
class MesasComandasControllerTest : public MesaComandaServiceTest {
protected:
    // Loads at once, so whatever the first cards should show must be stored before this call;
    // later changes need saved() or another load(). Each caller owns its controller, which lets
    // one test hold two screens.
    std::unique_ptr<MesasComandasController> controller() {
        auto c = std::make_unique<MesasComandasController>(dependenciasController());
        c->load();
        return c;
    }

    // Configures a tab without opening any service on it. Tests read base->id from the returned
    // record to link services to the tab.
    ComandaConfigDto comanda(int numero) {
        ComandaConfigDto c;
        c.numero = numero;
        ComandaConfigRepositoryLocal().save(c, false);
        return c;
    }
    // A service opened (or changed) "on another device": stored as the sync stores it, then told.
    VendaDto abrirServico(const QString& idMesa, const QString& idComanda, const QString& identificador) {
        // A null QString means "not linked": an idMesa alone gives a table's service, an idComanda
        // alone a tab's, and both null a loose one. This only stores the service; the test must
        // still call saved() or load() for a screen to show it.
        VendaDto v = venda(EnumTipoVenda::atendimento, 30);
        v.atendimento->idMesa = idMesa;
        v.atendimento->idComanda = idComanda;
        v.atendimento->identificador = identificador;
        return vendaService->saveOrUpdate(v);
    }
    // Ends the service in the row and in the caller's copy with the same moment, so a record told
    // through saved() and a fresh read of the database agree. The sale must already be stored,
    // since its id selects the row.
    void finalizar(VendaDto& v) {
        db()->execute("UPDATE venda SET data_hora_finalizada = ? WHERE id_venda = ?", {QStringLiteral("2026-01-02T11:00:00.000"), v.base->id});
        v.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(11, 0));
    }

    // Table 1 open, one POS linked and the payment-order service answering creations `status`.
    VendaDto mesaAbertaComUmPos(int status = 200) {
        servicoOrdens.acceptPaymentOrders(status);
        // The same terminal, id 7 and serial SN-1, is made known on both sides: to the service
        // that receives orders and to the list the POS is chosen from.
        servicoOrdens.knowPos(7, QStringLiteral("Balcão"), QStringLiteral("SN-1"));
        pos->terminais = {OrdemPagamentoConfigPosDto{.base = {.id = "t1"}, .idPos = 7, .nome = "Balcão", .serial = "SN-1"}};
        mesa("m1", 1);
        return abrirServico("m1", QString(), "1");
    }
    // The operator's answer to withdrawing a pending order, counting the times asked.
    static std::function<QCoro::Task<bool>()> responde(bool excluir, int* vezes = nullptr) {
        // The returned lambda is no coroutine itself: it passes its captures as parameters to one,
        // and those are copied into the coroutine's frame. The task therefore stays valid even if
        // the std::function goes away first. The counter behind vezes must outlive every call.
        return [excluir, vezes] { return resposta(excluir, vezes); };
    }
    static QCoro::Task<bool> resposta(bool excluir, int* vezes) {
        if (vezes) ++*vezes;
        co_return excluir;
    }
    // Answers for a closing that goes through: the operator agrees and picks this terminal. The
    // question about withdrawing an order stays unanswered here.
    static MesasComandasController::Respostas fechaNo(const OrdemPagamentoConfigPosDto& terminal) {
        MesasComandasController::Respostas r;
        r.fecharConta = true;
        r.pos = terminal;
        return r;
    }

    // Lets a test pass the spinner's half second by advancing 500 ms instead of sleeping.
    ManualClock relogio;
};

// Two controllers listen to the same streams, so each saved sale must reach both, and disposing of
// one must leave the other subscribed.
TEST_F(MesasComandasControllerTest, SavedSalesUpdateTheCardsOfEveryOpenScreenInPlace) {
    mesa("m1", 1);
    mesa("m2", 2);
    const std::unique_ptr<MesasComandasController> a = controller();
    const std::unique_ptr<MesasComandasController> b = controller();
    ASSERT_EQ(rotulosDosCards(*a), (QStringList{"1:Livre", "2:Livre"}));

    // Storing alone tells no screen; the saved() that follows is what updates the cards.
    VendaDto mesa2 = abrirServico("m2", QString(), "2");
    sinc->salvas().saved(mesa2);
    for (const auto* c : {a.get(), b.get()}) EXPECT_EQ(rotulosDosCards(*c), (QStringList{"1:Livre", "2:Ocupada"})) << "no card is added";

    // With neither table nor tab there is no card to update, so this service adds a third one
    // after the tables.
    const VendaDto avulso = abrirServico(QString(), QString(), "#9");
    sinc->salvas().saved(avulso);
    sinc->salvas().saved(avulso);  // told twice: still one card
    EXPECT_EQ(rotulosDosCards(*a), (QStringList{"1:Livre", "2:Ocupada", "#9:Avulso"}));

    VendaDto semServico = venda(EnumTipoVenda::negociacao);
    sinc->salvas().saved(semServico);
    EXPECT_EQ(rotulosDosCards(*a), (QStringList{"1:Livre", "2:Ocupada", "#9:Avulso"})) << "a sale without a service changes nothing";

    // A table's card outlives its service: it goes back to free instead of leaving the list.
    finalizar(mesa2);
    sinc->salvas().saved(mesa2);
    EXPECT_EQ(rotulosDosCards(*b), (QStringList{"1:Livre", "2:Livre", "#9:Avulso"}));
    EXPECT_EQ(a->mesasComandas()[1]->display(), QStringLiteral("LIVRE"));

    // The second dispose() must be harmless: it may neither fail nor take away the subscription of
    // the other screen, which the listener count at the end confirms.
    a->dispose();
    a->dispose();
    EXPECT_TRUE(a->mesasComandas().isEmpty());
    sinc->salvas().saved(abrirServico("m1", QString(), "1"));
    EXPECT_EQ(rotulosDosCards(*b), (QStringList{"1:Ocupada", "2:Livre", "#9:Avulso"})) << "closing one screen never silences another";
    EXPECT_TRUE(a->mesasComandas().isEmpty());
    // The one listener left belongs to b.
    EXPECT_EQ(sinc->salvas().listeners(), 1);
}

TEST_F(MesasComandasControllerTest, TabsEnterByNumberBeforeLooseServicesAndLeaveWithTheirClockWhenFinished) {
    // Must be set before controller() runs, because load() picks tables or tabs by it.
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    // Tab 7 is configured but has no service yet, so unlike a free table it gets no card at first.
    const ComandaConfigDto c2 = comanda(2), c7 = comanda(7), c10 = comanda(10);
    abrirServico(QString(), c2.base->id, "2");
    abrirServico(QString(), c10.base->id, "10");
    abrirServico(QString(), QString(), "#A");
    const std::unique_ptr<MesasComandasController> c = controller();
    // Tabs go by number, not by text, which would put "10" before "2"; loose services follow them.
    ASSERT_EQ(rotulosDosCards(*c), (QStringList{"2:Aberta", "10:Aberta", "#A:Avulso"}));

    // Arriving after the load, tab 7 must be inserted between 2 and 10, at index 1, while the
    // loose "#B" goes to the end.
    VendaDto sete = abrirServico(QString(), c7.base->id, "7");
    sinc->salvas().saved(sete);
    sinc->salvas().saved(abrirServico(QString(), QString(), "#B"));
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"2:Aberta", "7:Aberta", "10:Aberta", "#A:Avulso", "#B:Avulso"}));

    // Holding the card keeps it alive after the list drops it, so that its clock can still be
    // checked.
    const std::shared_ptr<MesaComandaStore> cardSete = c->mesasComandas()[1];
    finalizar(sete);
    sinc->salvas().saved(sete);
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"2:Aberta", "10:Aberta", "#A:Avulso", "#B:Avulso"}));
    EXPECT_FALSE(cardSete->timerAtivo()) << "a card that leaves the screen stops its clock";
}

// The screen shows tables here, so a tab appears only through the table it is placed at. That
// table has no service of its own and counts as taken while its number of placed tabs is above
// zero.
TEST_F(MesasComandasControllerTest, TabsPlacedAtATableKeepItsCardTakenAsTheyMoveAndFinish) {
    mesa("m7", 7);
    mesa("m8", 8);
    const std::unique_ptr<MesasComandasController> c = controller();
    ASSERT_EQ(rotulosDosCards(*c), (QStringList{"7:Livre", "8:Livre"}));

    const ComandaConfigDto c3 = comanda(3);
    VendaDto tab = venda(EnumTipoVenda::atendimento, 30);
    tab.atendimento->idComanda = c3.base->id;
    tab.atendimento->identificador = QStringLiteral("3");
    // The place is the table's number as text, not its id.
    tab.atendimento->localizacao = QStringLiteral("7");
    // The stored result replaces the local copy, so the next save starts from the record as it was
    // last saved.
    tab = vendaService->saveOrUpdate(tab);
    sinc->salvas().saved(tab);
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"7:Ocupada", "8:Livre"})) << "no card is added for the tab";
    EXPECT_EQ(c->mesasComandas()[0]->quantidadeAtendimentos(), 1);
    EXPECT_EQ(c->mesasComandas()[0]->display(), QStringLiteral("OCUPADA"));

    // The record told names just the new place, yet table 7 must lose its count too: 7 goes from 1
    // to 0 and becomes free, 8 from 0 to 1 and becomes taken.
    tab.atendimento->localizacao = QStringLiteral("8");
    tab = vendaService->saveOrUpdate(tab);
    sinc->salvas().saved(tab);
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"7:Livre", "8:Ocupada"}));

    // The table's own service ends while the tab is still placed at it.
    VendaDto oito = abrirServico("m8", QString(), "8");
    sinc->salvas().saved(oito);
    // Once the table's own service ends, the card falls back on its count, still 1 for the tab,
    // and so stays taken instead of turning free.
    finalizar(oito);
    sinc->salvas().saved(oito);
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"7:Livre", "8:Ocupada"}));

    // The last tab leaves, the count at table 8 drops to 0 and only now is the table free.
    finalizar(tab);
    sinc->salvas().saved(tab);
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"7:Livre", "8:Livre"}));
    EXPECT_EQ(c->mesasComandas()[1]->display(), QStringLiteral("LIVRE"));
}

TEST_F(MesasComandasControllerTest, SavedSessionsAndTablesChangeOnlyTheirCard) {
    mesa("m1", 1);
    mesa("m2", 2);
    const VendaDto v1 = abrirServico("m1", QString(), "1");
    const std::unique_ptr<MesasComandasController> c = controller();

    // A copy of the session with the flag turned on is told without being stored, so the new
    // status can only come from the record on the stream.
    VendaAtendimentoDto fechando = *v1.atendimento;
    fechando.emFechamento = true;
    atendimentosSinc->salvos().saved(fechando);
    MesaConfigDto bloqueada(BaseDtoFields{QStringLiteral("m2"), {}, {}, {}}, 2, true, 9);
    mesaSinc->salvas().saved(bloqueada);
    // No card has this id: the record must be ignored, not added as table 5.
    mesaSinc->salvas().saved(MesaConfigDto(BaseDtoFields{QStringLiteral("sem-card"), {}, {}, {}}, 5, true, 1));
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"1:Em Fechamento", "2:Bloqueada"}));

    c->dispose();
    // The three counts are added up, so a subscription left on any of the streams makes the sum
    // differ from zero.
    EXPECT_EQ(mesaSinc->salvas().listeners() + atendimentosSinc->salvos().listeners() + sinc->salvas().listeners(), 0);
}

TEST_F(MesasComandasControllerTest, OpeningFindsTheCardByLabelOrNumberOrStartsANewService) {
    mesa("m7", 7);
    mesa("m8", 8);
    const std::unique_ptr<MesasComandasController> c = controller();
    // The label is matched with its blanks trimmed and, failing an equal text, by number: " 07 "
    // finds table 7, and the new service takes the table's own label "7".
    MesasComandasController::Abertura aberta = ScreenTest::await(c->abrirAtendimento(" 07 "));
    ASSERT_TRUE(aberta.venda && aberta.venda->atendimento());
    EXPECT_EQ(aberta.venda->atendimento()->idMesaConfig, QStringLiteral("m7"));
    EXPECT_EQ(aberta.venda->atendimento()->identificador(), QStringLiteral("7"));
    EXPECT_EQ(aberta.status, EnumStatusMesaComanda::livre);
    EXPECT_TRUE(db()->rawQuery("SELECT 1 FROM venda").isEmpty()) << "nothing is stored before the counter saves";
    // The opened sale is handed over to the caller, who has to dispose of it.
    aberta.venda->dispose();

    // An unknown number and a text that is no number end in the same message.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->abrirAtendimento("9")); }), QStringLiteral("Mesa não encontrada."));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->abrirAtendimento("VARANDA")); }), QStringLiteral("Mesa não encontrada."));
    // The block is set on the card alone, not in the database, so the refusal follows what the
    // card holds.
    c->mesasComandas()[1]->mesa()->setBloqueada(true);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->abrirAtendimento("8")); }), QStringLiteral("Não é possível acessar uma mesa bloqueada."));

    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    const ComandaConfigDto c12 = comanda(12);
    // The same controller goes over to tabs only when it loads again under the changed setting.
    c->load();
    aberta = ScreenTest::await(c->abrirAtendimento("12"));
    EXPECT_EQ(aberta.venda->atendimento()->idComandaConfig, c12.base->id) << "a tab without a service gets a new one";
    // Tab 12 has no service and hence no card, so there is no status to hand back, unlike a free
    // table, which answers livre.
    EXPECT_FALSE(aberta.status);
    aberta.venda->dispose();
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->abrirAtendimento("13")); }), QStringLiteral("Comanda não encontrada."));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->abrirAtendimento("VARANDA")); }), QStringLiteral("Comanda não encontrada."));

    // Stored without being told, so the load() below is what brings the card in.
    const VendaDto aberto = abrirServico(QString(), c12.base->id, "12");
    c->load();
    aberta = ScreenTest::await(c->abrirAtendimento("12"));
    EXPECT_EQ(aberta.venda->base().id, aberto.base->id) << "an open tab opens its own sale";
    EXPECT_EQ(aberta.status, EnumStatusMesaComanda::aberta);
    aberta.venda->dispose();
}

// Every action on a card asks the centralised base (and reads its sale) on a worker: the
// screen's thread never waits on the network.
TEST_F(MesasComandasControllerTest, EveryActionChecksTheCentralisedBaseOffTheScreensThread) {
    // Table 2 is stored before table 1, but cards come by number: index 0 is the open table 1 and
    // index 1 the free table 2.
    mesa("m2", 2);
    mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    baseAtiva = true;
    QList<bool> naTela;
    // Runs wherever the base is asked and notes whether that was the screen's thread. Each action
    // is awaited to its end before the list is read.
    respostaBase = [&] { naTela << (QThread::currentThread() == qApp->thread()); };
    // Default answers agree to nothing, so closing and reopening change no bill; the base is asked
    // all the same.
    MesasComandasController::Respostas desiste;
    // Order matters: unblocking works on the table that the step before it blocked.
    const std::vector<std::pair<const char*, std::function<void()>>> acoes = {
        {"opening a table's service", [&] { ScreenTest::await(c->abrirAtendimento("1")).venda->dispose(); }},
        {"opening a free table", [&] { ScreenTest::await(c->abrirAtendimento("2")).venda->dispose(); }},
        {"blocking", [&] { c->mesasComandas()[1]->setMesa(ScreenTest::await(c->bloquearMesa(c->mesasComandas()[1]))); }},
        {"unblocking", [&] { c->mesasComandas()[1]->setMesa(ScreenTest::await(c->desbloquearMesa(c->mesasComandas()[1]))); }},
        {"closing", [&] { ScreenTest::await(c->fecharConta(c->mesasComandas()[0], desiste)); }},
        {"reopening", [&] { ScreenTest::await(c->reabrirConta(c->mesasComandas()[0], desiste)); }},
    };
    for (const auto& [acao, executar] : acoes) {
        SCOPED_TRACE(acao);
        naTela.clear();
        executar();
        // One single false means the base was asked exactly once, and off the screen's thread.
        EXPECT_EQ(naTela, QList<bool>{false});
    }
}

TEST_F(MesasComandasControllerTest, AnOpenTableOrATabCannotBeBlockedAndAFreeTableStaysBlocked) {
    mesa("m1", 1);
    mesa("m2", 2);
    abrirServico("m1", QString(), "1");
    const std::unique_ptr<MesasComandasController> c = controller();
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->bloquearMesa(c->mesasComandas()[0])); }),
              QStringLiteral("Não é possível bloquear uma mesa aberta."));
    // The refusal must come before any change to the card.
    EXPECT_FALSE(c->mesasComandas()[0]->mesa()->bloqueada());

    MesaComandaStore& livre = *c->mesasComandas()[1];
    livre.setMesa(ScreenTest::await(c->bloquearMesa(c->mesasComandas()[1])));
    EXPECT_EQ(livre.status(), EnumStatusMesaComanda::bloqueada);
    c->load();
    EXPECT_EQ(rotulosDosCards(*c), (QStringList{"1:Ocupada", "2:Bloqueada"})) << "it stays blocked after a reload";
    // The card is fetched anew because load() may have replaced the earlier ones.
    MesaComandaStore& bloqueada = *c->mesasComandas()[1];
    bloqueada.setMesa(ScreenTest::await(c->desbloquearMesa(c->mesasComandas()[1])));
    EXPECT_EQ(bloqueada.status(), EnumStatusMesaComanda::livre);

    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    // Taken while the screen still shows tables, since no tab has a service and the next load()
    // leaves no card to take. The refusal thus follows the current setting, not the card, which
    // does hold a table.
    const std::shared_ptr<MesaComandaStore> umaMesa = c->mesasComandas()[1];
    c->load();
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->bloquearMesa(umaMesa)); }),
              QStringLiteral("Não é possível bloquear uma comanda."));
}

// Blocking and unblocking ask the centralised base about the table alone, also when a
// service sits at it: its block is the table's record.
TEST_F(MesasComandasControllerTest, BlockingAndUnblockingCheckTheTableAloneWithTheCentralisedBase) {
    mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    ASSERT_TRUE(card->atendimento());
    baseAtiva = true;
    const struct {
        const char* acao;
        std::function<void()> executar;
        // The message expected from the action; an empty one means that it must succeed.
        QString recusa;
    } casos[] = {
        {"blocking", [&] { ScreenTest::await(c->bloquearMesa(card)); }, QStringLiteral("Não é possível bloquear uma mesa aberta.")},
        {"unblocking", [&] { card->setMesa(ScreenTest::await(c->desbloquearMesa(card))); }, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.acao);
        // Forgets earlier requests, so that the size checked below counts this action's alone.
        postados.clear();
        EXPECT_EQ(appExceptionMessage(caso.executar), caso.recusa);
        // One request goes out even when blocking is refused: the base is asked before the open
        // service stops the action.
        ASSERT_EQ(postados.size(), 1);
        const nlohmann::ordered_json& corpo = postados[0].second;
        EXPECT_EQ(corpo["idMesa"], "m1");
        // The fields of the service must be present and null. Reading a const json with []
        // requires the key to exist, so leaving them out would not do.
        for (const char* campo : {"idComanda", "idVenda", "versaoVenda", "idVendaAtendimento", "versaoVendaAtendimento"})
            EXPECT_TRUE(corpo[campo].is_null()) << campo;
    }
}

// The identifier is checked here and, with the centralised base active, on the base too,
// that check off the screen's thread.
TEST_F(MesasComandasControllerTest, ALooseServiceNeedsAFreeIdentifier) {
    abrirServico(QString(), QString(), "#12");
    const std::unique_ptr<MesasComandasController> c = controller();
    BaseCentralizadaDeTeste base;
    const struct {
        const char* identificador;
        bool baseAtiva;
        bool livreNaBase;
        // The thread of each question put to the base: empty when it must not be asked, a single
        // false when asked once off the screen's thread.
        QList<bool> perguntasNaTela;
    } casos[] = {
        {"#12", false, true, {}},
        {"#12", true, true, {}},
        {"#13", false, false, {}},
        {"#13", true, false, {false}},
        {"#14", true, true, {false}},
    };
    // "#12" is taken locally, so it is refused without asking the base, active or not. "#13"
    // passes while the base is inactive, although the base would call it taken, and is refused
    // once active. Its first success stores nothing, so the second try still finds it free locally
    // and gets as far as the base.
    for (const auto& caso : casos) {
        const QString identificador = QString::fromUtf8(caso.identificador);
        SCOPED_TRACE(identificador.toStdString() + (caso.baseAtiva ? " base active" : " base inactive") +
                     (caso.livreNaBase ? ", free there" : ", taken there"));
        base.setAtivada(caso.baseAtiva);
        atendimentosSinc->identificadorLivre = caso.livreNaBase;
        atendimentosSinc->identificadorNaTela.clear();
        std::shared_ptr<VendaStore> nova;
        const QString recusa = appExceptionMessage([&] { nova = ScreenTest::await(c->criarAtendimentoAvulso(identificador)); });
        EXPECT_EQ(atendimentosSinc->identificadorNaTela, caso.perguntasNaTela);
        if (identificador == QStringLiteral("#12") || (caso.baseAtiva && !caso.livreNaBase)) {
            EXPECT_EQ(recusa, QStringLiteral("Identificador \"") + identificador + QStringLiteral("\" já está sendo utilizado."));
            EXPECT_FALSE(nova);
            // A refused identifier yields no sale, so there is nothing to check or dispose of.
            continue;
        }
        EXPECT_EQ(recusa, QString());
        ASSERT_TRUE(nova);
        EXPECT_TRUE(nova->atendimento()->avulso());
        EXPECT_EQ(nova->atendimento()->identificador(), identificador);
        nova->dispose();
    }
}

TEST_F(MesasComandasControllerTest, GivingUpAClosingOrTheOrdersDeletionLeavesTheBillAsItWas) {
    mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];

    // Agrees to close but names no POS, as when the operator shuts the choice of terminals.
    MesasComandasController::Respostas desiste;
    desiste.fecharConta = true;
    // Giving up is no error: a session still comes back, with the bill open.
    card->setAtendimento(ScreenTest::await(c->fecharConta(card, desiste)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada) << "closing the POS choice leaves it open";

    card->setAtendimento(ScreenTest::await(c->fecharConta(card, fechaNo(pos->terminais.first()))));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    ASSERT_TRUE(card->ordemPagamento()) << "the new order reaches the card at once";
    EXPECT_TRUE(card->ordemPagamento()->pendente());

    // Agrees to reopen but carries no answer about the order, which counts as keeping it; a kept
    // order in turn keeps the bill closing.
    MesasComandasController::Respostas mantemOrdem;
    mantemOrdem.reabrirConta = true;
    card->setAtendimento(ScreenTest::await(c->reabrirConta(card, mantemOrdem)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    EXPECT_TRUE(card->ordemPagamento());
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1);

    MesasComandasController::Respostas excluiOrdem = mantemOrdem;
    // Withdrawing the order is what lets the bill reopen; the order must vanish from the service
    // as well as from the card.
    excluiOrdem.excluirOrdemPagamento = responde(true);
    card->setAtendimento(ScreenTest::await(c->reabrirConta(card, excluiOrdem)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
    EXPECT_FALSE(card->ordemPagamento());
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0);
}

// Whether a pending order is withdrawn is asked from the sale as the refresh leaves it, not
// from the card: an order the card never showed is still asked about, and keeping it keeps
// the bill closing; a bill without one reopens without the question.
TEST_F(MesasComandasControllerTest, ReopeningAsksAboutThePendingOrderTheSaleHoldsEvenWhenTheCardShowsNone) {
    mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    card->setAtendimento(ScreenTest::await(c->fecharConta(card, fechaNo(pos->terminais.first()))));
    ASSERT_EQ(servicoOrdens.livePaymentOrders(), 1);
    card->setOrdemPagamento(nullptr);  // as a card that never heard of the order shows it

    int perguntas = 0;
    MesasComandasController::Respostas reabre;
    reabre.reabrirConta = true;
    // The operator is asked and declines: the counter goes to 1 and both the order and the closing
    // stay.
    reabre.excluirOrdemPagamento = responde(false, &perguntas);
    card->setAtendimento(ScreenTest::await(c->reabrirConta(card, reabre)));
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1);

    // The same counter goes on, so this second question brings it to 2.
    reabre.excluirOrdemPagamento = responde(true, &perguntas);
    card->setAtendimento(ScreenTest::await(c->reabrirConta(card, reabre)));
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_atendimento WHERE em_fechamento = 1"), 0);

    // A choice with the id "IGNORAR" closes the bill without sending an order to any terminal.
    const OrdemPagamentoConfigPosDto ignorar{.base = {.id = QStringLiteral("IGNORAR")}, .idPos = 0, .nome = QStringLiteral("IGNORAR"),
                                             .serial = QStringLiteral("IGNORAR")};
    card->setAtendimento(ScreenTest::await(c->fecharConta(card, fechaNo(ignorar))));
    ASSERT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    // reabre would still agree to a withdrawal, but its callback must not run: the counter stays
    // at 2.
    card->setAtendimento(ScreenTest::await(c->reabrirConta(card, reabre)));
    EXPECT_EQ(perguntas, 2) << "no order, no question";
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
}

// A bill is closing only once its order is sent and recorded and its flag is stored; any
// step failing leaves the card open, and no order waits on a POS that the sale does not hold.
TEST_F(MesasComandasControllerTest, AClosingThatFailsMidwayLeavesTheBillOpenAndNoUnrecordedOrder) {
    const VendaDto v = mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    const MesasComandasController::Respostas fecha = fechaNo(pos->terminais.first());
    // Reads the flag from the database, since the card could show a state that was never stored.
    // The first row is enough, as the test has one service.
    const auto fechamentoGravado = [&] {
        return db()->rawQuery("SELECT em_fechamento FROM venda_atendimento").first().value("em_fechamento").toInt();
    };
    // Rows with status 0 are the orders still waiting.
    const auto ordensGravadas = [&] { return count("SELECT COUNT(*) FROM venda_ordem_pagamento WHERE status = 0"); };

    // The sale cannot record the order: the order sent is withdrawn.
    db()->execute("CREATE TRIGGER recusa_ordem BEFORE INSERT ON venda_ordem_pagamento BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_ANY_THROW(ScreenTest::await(c->fecharConta(card, fecha)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
    EXPECT_EQ(fechamentoGravado(), 0);
    EXPECT_EQ(ordensGravadas(), 0);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0) << "the unrecorded order no longer waits on the POS";
    db()->execute("DROP TRIGGER recusa_ordem");

    // The flag cannot be stored: the order stays recorded, and the retry sends no second one.
    db()->execute("CREATE TRIGGER recusa_flag BEFORE UPDATE ON venda_atendimento WHEN NEW.em_fechamento = 1 "
                  "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_ANY_THROW(ScreenTest::await(c->fecharConta(card, fecha)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
    EXPECT_EQ(fechamentoGravado(), 0);
    EXPECT_EQ(ordensGravadas(), 1);
    EXPECT_TRUE(card->ordemPagamento()) << "the order the sale holds shows on the card";
    db()->execute("DROP TRIGGER recusa_flag");
    // The retry uses the same answers and finds the recorded order waiting: it stores the flag and
    // reuses that order, so one is live and one recorded, not two.
    card->setAtendimento(ScreenTest::await(c->fecharConta(card, fecha)));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::emFechamento);
    EXPECT_EQ(fechamentoGravado(), 1);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 1);
    EXPECT_EQ(ordensGravadas(), 1);
}

TEST_F(MesasComandasControllerTest, ASendTheServiceRefusesLeavesTheBillOpenAndRecordsNothing) {
    // The service answers each creation with an HTTP 500, so the order never becomes live there.
    mesaAbertaComUmPos(500);
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    EXPECT_ANY_THROW(ScreenTest::await(c->fecharConta(card, fechaNo(pos->terminais.first()))));
    EXPECT_EQ(card->status(), EnumStatusMesaComanda::ocupada);
    EXPECT_FALSE(card->ordemPagamento());
    // The order recorded before it went is kept as what it is: refused, no order waiting.
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_ordem_pagamento WHERE status = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_ordem_pagamento WHERE status = 2"), 1);
    EXPECT_EQ(servicoOrdens.livePaymentOrders(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_atendimento WHERE em_fechamento = 1"), 0);
}

// The payment-order service answering slowly holds the bill's closing and reopening, never the
// screen: the events go on (the card's half-second spinner shows) until the answers come.
TEST_F(MesasComandasControllerTest, ASlowPaymentOrderServiceKeepsTheScreenResponsive) {
    mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    MesasComandasController::Respostas reabre;
    reabre.reabrirConta = true;
    reabre.excluirOrdemPagamento = responde(true);

    // Closing has to come first: it leaves the closing bill and the pending order that the
    // reopening pass then needs.
    for (const bool fechando : {true, false}) {
        SCOPED_TRACE(fechando ? "closing" : "reopening");
        servicoOrdens.holdPaymentOrders(true);
        // The spinner does not show at once; it appears when the clock has passed half a second.
        card->setLoading(true);
        // The slot is shared with the coroutine, which may finish after a failed ASSERT has
        // already left the test; a plain local would be gone by then.
        auto sessao = std::make_shared<std::shared_ptr<VendaAtendimentoStore>>();
        // Starts the action without waiting for it. The lambda captures nothing and takes its
        // arguments by value, because the temporary lambda is destroyed at the end of this
        // statement while the coroutine goes on from its own frame.
        [](QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> t,
           std::shared_ptr<std::shared_ptr<VendaAtendimentoStore>> fim) -> QCoro::Task<> {
            *fim = co_await std::move(t);
        }(fechando ? c->fecharConta(card, fechaNo(pos->terminais.first())) : c->reabrirConta(card, reabre), sessao);
        // Goes on only when the request has reached the service and is held there, so the checks
        // below really run during the wait.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return servicoOrdens.paymentOrderCallsHeld() == 1; }));

        bool eventoAtendido = false;
        // A zero timer fires only from the event loop, so it stays silent if the screen's thread
        // is blocked.
        QTimer::singleShot(0, [&] { eventoAtendido = true; });
        EXPECT_TRUE(ScreenTest::waitFor([&] { return eventoAtendido; })) << "the event loop runs while the service waits";
        relogio.advance(500);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return card->loading().value_or(false); })) << "the spinner shows";
        // Still empty: the spinner was seen before the answer came, not after it.
        EXPECT_FALSE(*sessao);

        servicoOrdens.holdPaymentOrders(false);
        // Released, the held call completes and the coroutine fills the slot from the event loop.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return *sessao != nullptr; }));
        card->setAtendimento(*sessao);
        card->setLoading(false);
        EXPECT_EQ(card->status(), fechando ? EnumStatusMesaComanda::emFechamento : EnumStatusMesaComanda::ocupada);
    }
}

// A newer sale the centralised base hands over while the bill's service runs on a worker is
// announced to the application on the screen's thread, whose state it changes.
TEST_F(MesasComandasControllerTest, ASaleFromTheBaseIsAnnouncedOnTheScreensThread) {
    VendaDto naBase = mesaAbertaComUmPos();
    const std::unique_ptr<MesasComandasController> c = controller();
    const std::shared_ptr<MesaComandaStore> card = c->mesasComandas()[0];
    baseAtiva = true;
    // The base refuses the sale's version, which makes the controller fetch the newer sale set in
    // respostaBusca.
    respostaBase = [] { throw LockedException(QStringLiteral("Versões diferentes.")); };
    naBase.observacao = QStringLiteral("da outra máquina");
    // One version above the stored sale, which makes the base's copy the newer one.
    naBase.versao += 1;
    sinc->respostaBusca = naBase;

    // Declines the closing, so the announcement can only come from the refresh that precedes it.
    MesasComandasController::Respostas desiste;
    card->setAtendimento(ScreenTest::await(c->fecharConta(card, desiste)));
    // Exactly one announcement in total and none off the screen's thread, so the one made was on
    // it.
    EXPECT_EQ(estoqueNotificado, 1);
    EXPECT_EQ(estoqueNotificadoForaDaTela, 0);
}

TEST_F(MesasComandasControllerTest, TheFailedOrderCountIsTheDigitalMenusOnly) {
    // Of these five errors, numbers 0 to 2 belong to the digital menu, 3 and 4 to another
    // integrator.
    for (int i = 0; i < 5; ++i)
        VendaBancoFixture::inserir(*db(), "integracoes_pedido_error",
                                   {{"id_integracoes_pedido_error", QString::number(i)}, {"id_pedido", QString::number(i)},
                                    {"integrador", static_cast<int>(i < 3 ? EnumIntegrador::menuDigital : EnumIntegrador::iFood)}});
    // From the digital menu too, but marked as deleted, so it must not count: of six rows three
    // remain.
    VendaBancoFixture::inserir(*db(), "integracoes_pedido_error",
                               {{"id_integracoes_pedido_error", "x"}, {"id_pedido", "x"}, {"data_hora_deletado", "2026-01-01T00:00:00.000"},
                                {"integrador", static_cast<int>(EnumIntegrador::menuDigital)}});
    const std::unique_ptr<MesasComandasController> c = controller();
    EXPECT_EQ(c->qtdPedidosComErro(), 3);
}

}  // namespace mesas_comandas_controller_test
