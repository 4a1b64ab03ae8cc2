#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <future>
#include <utility>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// The withdrawals' sync, which tells what the sync card names as each entry is prepared and
// can keep the cycle's thread where an entry's preparation failed.
class SangriaQueOlhaOCartao : public SangriaSincDeTeste {
public:
    std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract& entry) override {
        if (aoPreparar) aoPreparar();
        try {
            return SangriaSincDeTeste::prepararDoFeed(entry);
        } catch (...) {
            if (aoFalhar) aoFalhar();
            throw;
        }
    }
    std::function<void()> aoPreparar;
    std::function<void()> aoFalhar;
};

// The feed of withdrawals made on another device, on the real schema, against the centralised
// base's double: what each cycle asked of it and wrote here.
class BuscaAntecipadaTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        motor({sangrias});
    }

    // Withdrawals `ids` in the cloud, each with its insert in the feed; their feed ids.
    QList<qint64> noFeed(const QStringList& ids) {
        QList<qint64> feedIds;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            for (const QString& id : ids) {
                s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1));
                feedIds << s.appendFeed(QStringLiteral("sangria"), id, 0, kOutro);
            }
        });
        return feedIds;
    }
    // How many times each withdrawal's record was asked, in the order of `ids`.
    QList<qsizetype> pedidosDe(const QStringList& ids) const {
        QList<qsizetype> vezes;
        for (const QString& id : ids) vezes << base.requestsTo(QStringLiteral("sangrias/") + id).size();
        return vezes;
    }
    BaseCentralizadaDto gravada() { return *baseRepository->get(); }
    QStringList guardadas() {
        QStringList ids;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT id_sangria FROM sangria ORDER BY id_sangria")))
            ids << row.first().toString();
        return ids;
    }

    std::shared_ptr<SangriaQueOlhaOCartao> sangrias = std::make_shared<SangriaQueOlhaOCartao>();
};

const QStringList kIds{"s1", "s2", "s3", "s4", "s5"};

// Each record is asked once, the next one while the one before is applied, and the entries are
// applied in the feed's order.
TEST_F(BuscaAntecipadaTest, AFeedAsksEachRecordOnceAndAppliesTheEntriesInOrder) {
    const QList<qint64> feedIds = noFeed(kIds);

    motor_->sync();

    EXPECT_EQ(guardadas(), kIds);
    EXPECT_EQ(sangrias->depoisDeSalvarVistos, kIds);
    EXPECT_EQ(pedidosDe(kIds), QList<qsizetype>(kIds.size(), 1));
    EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
}

// The card names the entity of the entry being applied, never that of the next one asked
// ahead, whether that one has a service here or not.
TEST_F(BuscaAntecipadaTest, TheCardNamesTheEntityBeingAppliedNotTheNextOne) {
    noFeed({QStringLiteral("s1")});
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.appendFeed(QStringLiteral("entidade_sem_servico"), QStringLiteral("x1"), 0, kOutro);
    });
    noFeed({QStringLiteral("s2")});
    QStringList nomeados;
    sangrias->aoPreparar = [&] { nomeados << info.operacao(); };

    motor_->sync();

    EXPECT_EQ(nomeados, (QStringList{"sangrias", "sangrias"}));
    EXPECT_EQ(guardadas(), (QStringList{"s1", "s2"}));
}

// A request asked ahead that got no answer the entry can take (none came, or the token was
// refused) is asked again by its own entry, which is applied as though nothing had been asked
// before; a refused token is renewed only by that request.
TEST_F(BuscaAntecipadaTest, ARecordAskedAheadWithoutAnAnswerToTrustIsAskedAgainByItsEntry) {
    struct Caso {
        const char* nome;
        LoopbackResponse resposta;
    };
    LoopbackResponse cortada = LoopbackResponse::of(200, R"({"id":"s2"})");
    cortada.closeWithoutAnswer = true;
    const QList<Caso> casos{
        {"token refused", LoopbackResponse::of(401, R"({"message":"Token expirado."})")},
        {"connection lost", cortada},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM sangria"));
        sangrias->depoisDeSalvarVistos.clear();
        base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("sangrias")); });
        const QList<LoopbackRequest> antes = base.requestsTo();
        const qsizetype tokensAntes = base.issuedTokens().size();
        const QStringList ids{"s1", "s2", "s3"};
        // The first to ask for s2 is the look-ahead, started as s1 is applied.
        base.scriptOnce(QStringLiteral("GET"), QStringLiteral("sangrias/s2"), {caso.resposta});
        const QList<qint64> feedIds = noFeed(ids);
        const auto pedidos = [&](const QString& id) {
            return base.requestsTo(QStringLiteral("sangrias/") + id).size() -
                   std::count_if(antes.cbegin(), antes.cend(), [&](const LoopbackRequest& r) {
                       return r.captures.value(0) == QStringLiteral("sangrias/") + id;
                   });
        };

        motor_->sync();

        EXPECT_EQ(guardadas(), ids);
        EXPECT_EQ(sangrias->depoisDeSalvarVistos, ids);
        EXPECT_EQ(pedidos(QStringLiteral("s1")), 1);
        EXPECT_EQ(pedidos(QStringLiteral("s2")), 2) << "the failed one, then the entry's own";
        EXPECT_EQ(pedidos(QStringLiteral("s3")), 1);
        EXPECT_EQ(base.issuedTokens().size(), tokensAntes) << "no token asked for a request nobody waits on";
        EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
        EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
        EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    }
}

// What the centralised base answered ahead is the entry's answer, failures included, and is
// asked for once: a delete whose record is gone for good is applied, any other entry fails
// as its own request would have made it fail, and the next record is not asked behind it.
TEST_F(BuscaAntecipadaTest, AnAnswerReadAheadIsTheEntrysOwnFailuresIncluded) {
    struct Caso {
        const char* nome;
        int operacao;
        std::optional<LoopbackResponse> resposta;  // none: the record is gone from the base
        bool aplicada;
    };
    const QList<Caso> casos{
        {"delete of a record gone", 2, std::nullopt, true},
        {"insert answered not found", 0, LoopbackResponse::of(404, R"({"message":"Não encontrado."})"), false},
        {"server error", 0, LoopbackResponse::of(500, R"({"message":"Erro."})"), false},
    };
    for (qsizetype n = 0; n < casos.size(); ++n) {
        const Caso& caso = casos[n];
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM sangria"));
        QStringList ids;
        for (int i = 1; i <= 3; ++i) ids << QStringLiteral("c%1-s%2").arg(n).arg(i);
        QList<qint64> feedIds = noFeed({ids[0]});
        base.withStore([&](FakeCentralizedBaseStore& s) {
            if (caso.resposta) s.put(QStringLiteral("sangrias"), sangriaNuvem(ids[1], -1));
            feedIds << s.appendFeed(QStringLiteral("sangria"), ids[1], caso.operacao, kOutro);
        });
        feedIds << noFeed({ids[2]});
        if (caso.resposta) base.scriptOnce(QStringLiteral("GET"), QStringLiteral("sangrias/") + ids[1], {*caso.resposta});

        motor_->sync();

        EXPECT_EQ(pedidosDe(ids), (QList<qsizetype>{1, 1, caso.aplicada ? 1 : 0}));
        if (caso.aplicada) {
            EXPECT_EQ(guardadas(), (QStringList{ids[0], ids[2]}));
            EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
            EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
        } else {
            EXPECT_EQ(guardadas(), QStringList{ids[0]});
            EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds[0]);
            EXPECT_EQ(store.status(), EnumStatusCloud::erro);
        }
        // The next case's feed starts past this one's.
        store.setUltimoIdSincronizado(feedIds.last());
    }
}

// An entry whose record is missing holds back the later ones, and the record behind it is not
// asked for a cycle that ends there, nor for the next ones that start again at the failed entry
// while it still fails; once it is applied, the later records are asked anew.
TEST_F(BuscaAntecipadaTest, AFailingEntryHoldsBackTheNextRecordAndTheNextCycleStartsThere) {
    const QList<qint64> feedIds = noFeed(kIds);
    base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("sangrias")); });
    base.withStore([&](FakeCentralizedBaseStore& s) {
        for (const QString& id : kIds)
            if (id != QLatin1String("s2")) s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1));
    });

    motor_->sync();

    EXPECT_EQ(guardadas(), QStringList{"s1"});
    EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds[0]);
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_EQ(pedidosDe(kIds), (QList<qsizetype>{1, 1, 0, 0, 0}));

    // Starting at the entry that still fails.
    motor_->sync();
    EXPECT_EQ(pedidosDe(kIds), (QList<qsizetype>{1, 2, 0, 0, 0}));
    EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds[0]);

    // s2 now exists and s3 changed since it was asked ahead.
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("s2"), -2));
        s.put(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("s3"), -3));
    });
    const QList<qsizetype> antes = pedidosDe(kIds);

    motor_->sync();

    EXPECT_EQ(base.requestsTo(QStringLiteral("sincronizacoes/%1/filtrar").arg(feedIds[0])).size(), 2);
    EXPECT_EQ(guardadas(), kIds);
    EXPECT_EQ(sangrias->depoisDeSalvarVistos, kIds);
    QList<qsizetype> segundo = pedidosDe(kIds);
    for (qsizetype i = 0; i < segundo.size(); ++i) segundo[i] -= antes[i];
    EXPECT_EQ(segundo, (QList<qsizetype>{0, 1, 1, 1, 1}));
    EXPECT_EQ(SangriaRepositoryLocal().getById(QStringLiteral("s3")).value().valor, -3) << "as the cloud holds it now";
    EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
}

// Switching sync off while the record asked ahead gets no answer ends the cycle at once, the
// look-ahead's request with it: nothing of the cycle keeps running, no failure is shown, and
// the next start applies the rest.
TEST_F(BuscaAntecipadaTest, AStopWhileTheNextRecordIsAskedAheadEndsTheCycleAndItsWorker) {
    ManualClock relogio;
    LoopbackResponse muda = LoopbackResponse::of(200, sangriaNuvem(QStringLiteral("s2"), -1).dump().c_str());
    muda.held = true;
    base.scriptOnce(QStringLiteral("GET"), QStringLiteral("sangrias/s2"), {muda});
    const QList<qint64> feedIds = noFeed(kIds);
    QSignalSpy ciclos(motor_.get(), &SincronizacaoService::cicloConcluido);
    motor_->start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !base.requestsTo(QStringLiteral("sangrias/s2")).isEmpty(); }, 20000));

    motor_->stop_sync();
    const bool terminou = ciclos.wait(20000);
    cloud.releaseHeldAnswers();
    ASSERT_TRUE(terminou) << "the cycle waited for the answer asked ahead";
    EXPECT_EQ(base.requestsTo(QStringLiteral("sangrias/s2")).size(), 1) << "the entry did not ask for itself";
    EXPECT_TRUE(base.requestsTo(QStringLiteral("sangrias/s3")).isEmpty());
    EXPECT_LE(guardadas().size(), 1);
    EXPECT_LE(gravada().ultimoIdSincronizado, feedIds[0]);
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_NE(store.status(), EnumStatusCloud::erro);

    motor_->start_sync();
    motor_->sync();
    motor_->stop_sync();
    EXPECT_EQ(guardadas(), kIds);
    EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
}

// Closing the window while the cycle waits on its own request and on the one asked ahead ends
// both with the one stop: the one asked ahead no longer waits for the cycle to leave its own
// behind. Both answers are held until the cycle ended, and the cycle's thread is kept where its
// own request failed until the one asked ahead is seen abandoned.
TEST_F(BuscaAntecipadaTest, AStopEndsTheCyclesOwnRequestAndTheOneAskedAheadTogether) {
    ManualClock relogio;
    // s1's look-ahead is refused its token, so the entry asks for itself; both that and s2's
    // wait.
    const LoopbackResponse recusada = LoopbackResponse::of(401, R"({"message":"Token expirado."})");
    LoopbackResponse s1 = LoopbackResponse::of(200, sangriaNuvem(QStringLiteral("s1"), -1).dump().c_str());
    s1.held = true;
    LoopbackResponse s2 = LoopbackResponse::of(200, sangriaNuvem(QStringLiteral("s2"), -1).dump().c_str());
    s2.held = true;
    base.scriptOnce(QStringLiteral("GET"), QStringLiteral("sangrias/s1"), {recusada, s1});
    base.scriptOnce(QStringLiteral("GET"), QStringLiteral("sangrias/s2"), {s2});
    const QList<qint64> feedIds = noFeed(kIds);
    std::promise<void> soltar;
    sangrias->aoFalhar = [solto = soltar.get_future().share()] { solto.wait(); };
    bool solta = false;
    const auto soltarOCiclo = [&] {
        if (!std::exchange(solta, true)) soltar.set_value();
    };
    // On every way out, so that neither the cycle nor the server's threads wait for ever.
    const auto aoSair = qScopeGuard([&] {
        soltarOCiclo();
        cloud.releaseHeldAnswers();
    });
    QSignalSpy ciclos(motor_.get(), &SincronizacaoService::cicloConcluido);
    motor_->start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.heldAnswers() == 2; }, 20000));

    motor_->stop_sync();
    const bool ambos = QTest::qWaitFor([&] { return cloud.heldAnswersAbandoned() == 2; }, 20000);
    EXPECT_TRUE(ambos) << "abandoned: " << cloud.heldAnswersAbandoned();
    soltarOCiclo();
    const bool terminou = ciclos.wait(20000);
    EXPECT_EQ(cloud.heldAnswers(), 0) << "the cycle ended on an answer";
    cloud.releaseHeldAnswers();
    ASSERT_TRUE(terminou);
    EXPECT_EQ(pedidosDe(kIds), (QList<qsizetype>{2, 1, 0, 0, 0}));
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_LT(gravada().ultimoIdSincronizado, feedIds[0]);
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_NE(store.status(), EnumStatusCloud::erro);
}

}  // namespace
