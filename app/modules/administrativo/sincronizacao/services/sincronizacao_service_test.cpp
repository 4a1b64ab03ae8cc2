#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <chrono>
#include <future>
#include <optional>

#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/testdata/rollback_recusado.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/app_exception_message.h"

namespace {

using Json = nlohmann::ordered_json;

// An entity's sync service that only records what the cycle asked of it, in one log shared by
// every such service of a test; it fails the rows or entries of the ids it is told.
class ServicoGravado : public ISincService {
public:
    ServicoGravado(QString nome, QStringList& log, bool afetaEstoque = false)
        : nome_(std::move(nome)), log_(log), afetaEstoque_(afetaEstoque) {}

    QString endPoint() const override { return nome_ + QStringLiteral("s"); }
    QString getNomeEntidade() const override { return nome_; }
    QString getDescricaoEntidade() const override { return QStringLiteral("descrição de ") + nome_; }
    bool afetaEstoque() const override { return afetaEstoque_; }
    void sincToCloud(const SincronizacaoDto& row) override { registrar(QStringLiteral("envia "), row.idEntidade); }
    void sincFromCloud(const SincronizacaoContract& entry) override {
        registrar(QStringLiteral("aplica "), entry.record()->idEntidade);
    }
    void enviarCargaInicial(LoadingDialogController&) override { log_ << QStringLiteral("carga ") + nome_; }
    void buscarCargaInicial(LoadingDialogController&) override {
        log_ << QStringLiteral("busca ") + nome_;
        if (aoBuscar) aoBuscar();
    }
    void limparTabela() override { log_ << QStringLiteral("limpa ") + nome_; }

    QStringList falhaEm;
    std::function<void()> aoChamar;
    std::function<void()> aoBuscar;

private:
    void registrar(const QString& acao, const QString& id) {
        log_ << acao + nome_ + QLatin1Char('/') + id;
        if (aoChamar) aoChamar();
        if (falhaEm.contains(id)) throw AppException(QStringLiteral("Recusado: ") + id);
    }

    QString nome_;
    QStringList& log_;
    bool afetaEstoque_;
};

class SincronizacaoServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        QObject::connect(&info, &SincronizacaoStore::changed, [this] { publicarEstado(info.modoNuvemReadOnly()); });
    }

    SincronizacaoService& engine() {
        if (!engine_) {
            SincronizacaoService::Dependencias deps;
            deps.baseCentralizadaRepository = baseRepository;
            deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
            deps.sincronizacaoRepository = fila;
            deps.sincServices = servicos;
            deps.entidadesSemServicoAinda = semServicoAinda;
            deps.baseCentralizada = &store;
            deps.sincInfo = &info;
            deps.atualizarInstanciaBaseCentralizada = [this](const BaseCentralizadaDto& dto) { recebidos.append(dto); };
            deps.notificarAlteracaoEstoque = [this] { ++avisosEstoque; };
            engine_ = std::make_unique<SincronizacaoService>(std::move(deps));
        }
        return *engine_;
    }
    std::shared_ptr<ServicoGravado> gravado(const QString& nome, bool afetaEstoque = false) {
        auto servico = std::make_shared<ServicoGravado>(nome, log, afetaEstoque);
        servicos.append(servico);
        return servico;
    }
    void enfileirar(const QString& nome, const QString& id) {
        SincronizacaoDto row;
        row.nomeEntidade = nome;
        row.idEntidade = id;
        row.operacao = SincronizacaoDto::kInsert;
        fila->save(row);
    }
    QStringList naFila() {
        QStringList ids;
        for (const SincronizacaoDto& row : fila->getFull()) ids << row.nomeEntidade + QLatin1Char('/') + row.idEntidade;
        return ids;
    }
    qint64 noFeed(const QString& nome, const QString& id, const QString& dispositivo = kOutro, int operacao = 1) {
        qint64 feedId = 0;
        base.withStore([&](FakeCentralizedBaseStore& s) { feedId = s.appendFeed(nome, id, operacao, dispositivo); });
        return feedId;
    }
    BaseCentralizadaDto gravada() { return *baseRepository->get(); }
    void usarRedeLocal() {
        BaseCentralizadaDto dto = store.toDto();
        dto.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;
        store.fromDto(dto);
        publicarEstado();
    }

    SincronizacaoStore info;
    std::shared_ptr<SincronizacaoRepositoryLocal> fila = std::make_shared<SincronizacaoRepositoryLocal>();
    QList<std::shared_ptr<ISincService>> servicos;
    QStringList semServicoAinda;
    QStringList log;
    QList<BaseCentralizadaDto> recebidos;
    int avisosEstoque = 0;
    std::unique_ptr<SincronizacaoService> engine_;
};

// A withdrawal made here reaches the cloud and leaves the queue; one made on another device
// arrives through the feed; this device's own write coming back in the feed is not applied
// again.
TEST_F(SincronizacaoServiceTest, ACycleSendsTheQueueAndAppliesTheFeed) {
    servicos.append(std::make_shared<SangriaSincDeTeste>());
    sangria(QStringLiteral("daqui"), -10);
    ASSERT_EQ(naFila(), QStringList{"sangria/daqui"});
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("de-la"), -3));
        s.appendFeed(QStringLiteral("sangria"), QStringLiteral("de-la"), 0, kOutro);
    });

    engine().sync();

    EXPECT_TRUE(naFila().isEmpty());
    EXPECT_EQ(sangriasNaNuvem().size(), 2u);
    ASSERT_TRUE(SangriaRepositoryLocal().getById(QStringLiteral("de-la")).has_value());
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
    EXPECT_EQ(store.ultimoIdSincronizado(), 2);  // the feed entry of the upload too
    EXPECT_TRUE(store.mensagemErro().isEmpty());
    EXPECT_EQ(info.qtdDados(), 0);
    EXPECT_TRUE(info.operacao().isEmpty());
    EXPECT_EQ(gravada().ultimoIdSincronizado, 2) << "the cursor is saved with the entries it covers";
    EXPECT_EQ(linhas(QStringLiteral("sincronizacao")), 0) << "the applied withdrawal was not queued back";

    // The next cycle finds nothing new.
    engine().sync();
    EXPECT_EQ(gravada().ultimoIdSincronizado, 2);
    EXPECT_EQ(chamadas().filter(QStringLiteral("filtrar")), (QStringList{"GET sincronizacoes/0/filtrar",
                                                                          "GET sincronizacoes/2/filtrar"}));
}

// Feed entries are written in runs, each run in one commit with the cursor, which does not wait
// for the disk (the connection does again after it, whatever the run's outcome). An entry that
// fails, whether its fetch fails or its local write is refused, keeps every entry before it
// (the run it falls in included) and holds back the rest; its listeners hear only of the
// entries committed; the next cycle starts at the failed entry.
TEST_F(SincronizacaoServiceTest, AFailingEntryInARunKeepsTheEntriesBeforeItAndTheirCursor) {
    struct Caso {
        const char* nome;
        std::function<void(SincronizacaoServiceTest&, const QString& id)> quebrar;
        std::function<void(SincronizacaoServiceTest&, const QString& id)> consertar;
    };
    const QList<Caso> casos{
        {"its record missing from the cloud", [](SincronizacaoServiceTest&, const QString&) {},
         [](SincronizacaoServiceTest& t, const QString& id) {
             t.base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1)); });
         }},
        {"its local write refused",
         [](SincronizacaoServiceTest& t, const QString& id) {
             t.base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1)); });
             t.db()->execute(QStringLiteral("CREATE TRIGGER recusa_sangria BEFORE INSERT ON sangria WHEN NEW.id_sangria = '") +
                             id + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
         },
         [](SincronizacaoServiceTest& t, const QString&) { t.db()->execute(QStringLiteral("DROP TRIGGER recusa_sangria")); }},
    };
    constexpr int kEntradas = 150;
    constexpr int kFalha = 120;  // in the second run, which the first 100 filled
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM sangria"));
        qint64 inicio = 0;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.clearRecords(QStringLiteral("sangrias"));
            inicio = s.lastFeedId();
        });
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ultimo_id_sincronizado = ?"), {inicio});
        store.fromDto(*baseRepository->get());
        auto sinc = std::make_shared<SangriaSincDeTeste>();
        servicos = {sinc};
        engine_.reset();
        QStringList ids;
        QList<qint64> feedIds;
        for (int i = 1; i <= kEntradas; ++i) {
            const QString id = QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0'));
            ids << id;
            if (i != kFalha)
                base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1)); });
            feedIds << noFeed(QStringLiteral("sangria"), id, kOutro, 0);
        }
        const QString falha = ids[kFalha - 1];
        caso.quebrar(*this, falha);

        engine().sync();

        const QStringList antes = ids.mid(0, kFalha - 1);
        QStringList locais;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT id_sangria FROM sangria ORDER BY id_sangria")))
            locais << row.first().toString();
        EXPECT_EQ(locais, antes);
        EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds[kFalha - 2]) << "the cursor of the last entry written";
        EXPECT_EQ(store.ultimoIdSincronizado(), feedIds[kFalha - 2]);
        EXPECT_EQ(sinc->depoisDeSalvarVistos, antes);
        EXPECT_EQ(store.status(), EnumStatusCloud::erro);
        EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
        EXPECT_EQ(db()->rawQuery(QStringLiteral("PRAGMA synchronous")).first().first().toInt(), 2)
            << "the runs' commits did not wait for the disk; every later one does again, also after a failed run";

        caso.consertar(*this, falha);
        const qsizetype chamadasAntes = chamadas().size();
        engine().sync();
        const QStringList segundo = chamadas().mid(chamadasAntes);

        EXPECT_EQ(linhas(QStringLiteral("sangria")), kEntradas);
        EXPECT_EQ(gravada().ultimoIdSincronizado, feedIds.last());
        EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
        ASSERT_FALSE(segundo.isEmpty());
        EXPECT_EQ(segundo.first(), QStringLiteral("GET sincronizacoes/%1/filtrar").arg(feedIds[kFalha - 2]));
        EXPECT_EQ(segundo.filter(QStringLiteral("GET sangrias/")).size(), kEntradas - kFalha + 1);
        EXPECT_EQ(linhas(QStringLiteral("sincronizacao")), 0) << "another device's withdrawals are not queued back";
        EXPECT_EQ(db()->rawQuery(QStringLiteral("PRAGMA synchronous")).first().first().toInt(), 2) << "FULL";
    }
}

// An entry whose after-save hook fails stays applied with its run: the cursor covers the run,
// the hooks of the entries after it still run, and the failure is reported.
TEST_F(SincronizacaoServiceTest, AFailingHookLeavesItsRunAppliedAndTheOtherHooksRun) {
    auto sinc = std::make_shared<SangriaSincDeTeste>();
    sinc->depoisDeSalvarFalhaEm = QStringLiteral("h2");
    servicos = {sinc};
    const QStringList ids{"h1", "h2", "h3", "h4"};
    qint64 ultimo = 0;
    for (const QString& id : ids) {
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -1)); });
        ultimo = noFeed(QStringLiteral("sangria"), id, kOutro, 0);
    }

    engine().sync();

    EXPECT_EQ(linhas(QStringLiteral("sangria")), ids.size());
    EXPECT_EQ(gravada().ultimoIdSincronizado, ultimo);
    EXPECT_EQ(sinc->depoisDeSalvarVistos, ids);
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_TRUE(store.mensagemErro().contains(QStringLiteral("Aviso da sangria recusado."))) << store.mensagemErro().toStdString();
}

// A row of an entity that is not synchronised leaves the queue unsent; one of a synchronised
// entity whose service this build lacks waits in it for a build that has the service.
TEST_F(SincronizacaoServiceTest, LinksTravelAfterTheRecordsAndRowsWithoutAServiceLeaveOrWait) {
    gravado(QStringLiteral("venda"));
    gravado(QStringLiteral("vincular_venda_nota_fiscal"));
    semServicoAinda = {QStringLiteral("sangria")};
    enfileirar(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1"));
    enfileirar(QStringLiteral("sangria"), QStringLiteral("s1"));
    enfileirar(QStringLiteral("fechamento_caixa_forma_pagamento"), QStringLiteral("f1"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));

    engine().sync();

    EXPECT_EQ(log, (QStringList{"envia venda/v1", "envia vincular_venda_nota_fiscal/v1"}));
    EXPECT_EQ(naFila(), QStringList{"sangria/s1"});
    EXPECT_EQ(chamadas(), QStringList{"GET sincronizacoes/0/filtrar"});
}

// A refused row holds back the rows after it, and the download of that cycle is skipped.
TEST_F(SincronizacaoServiceTest, AFailingRowStopsTheUploadAndTheCycle) {
    auto venda = gravado(QStringLiteral("venda"));
    venda->falhaEm = {QStringLiteral("v2")};
    for (const char* id : {"v1", "v2", "v3"}) enfileirar(QStringLiteral("venda"), QString::fromLatin1(id));

    engine().sync();

    EXPECT_EQ(log, (QStringList{"envia venda/v1", "envia venda/v2"}));
    EXPECT_EQ(naFila(), (QStringList{"venda/v2", "venda/v3"}));
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_EQ(store.mensagemErro(), QStringLiteral("Erro ao enviar dados para a nuvem.\nErro: \"Recusado: v2\""));
    EXPECT_EQ(gravada().mensagemErro, store.mensagemErro());
    EXPECT_TRUE(chamadas().isEmpty());
}

// The row being sent when sync stops was taken by the centralised base: it leaves the queue,
// and the cycle ends there: the rest of the queue and the feed wait for the next start.
TEST_F(SincronizacaoServiceTest, AStopEndsTheCycleAfterTheCurrentRow) {
    auto venda = gravado(QStringLiteral("venda"));
    engine().start_sync();
    venda->aoChamar = [this] { engine().stop_sync(); };
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v2"));
    const qint64 primeira = noFeed(QStringLiteral("venda"), QStringLiteral("n1"));
    noFeed(QStringLiteral("venda"), QStringLiteral("n2"));

    engine().sync();

    EXPECT_EQ(log, QStringList{"envia venda/v1"});
    EXPECT_EQ(naFila(), QStringList{"venda/v2"});
    EXPECT_EQ(store.ultimoIdSincronizado(), 0);
    EXPECT_TRUE(store.mensagemErro().isEmpty());

    // Started again, the cycle goes on where it stopped.
    venda->aoChamar = nullptr;
    engine().start_sync();
    engine().sync();
    EXPECT_EQ(log, (QStringList{"envia venda/v1", "envia venda/v2", "aplica venda/n1", "aplica venda/n2"}));
    EXPECT_EQ(store.ultimoIdSincronizado(), primeira + 1);
    engine().stop_sync();
}

// The cycle writes back only what it owns of the record: the base switched off meanwhile stays
// off.
TEST_F(SincronizacaoServiceTest, ACycleKeepsWhatChangedInTheRecordMeanwhile) {
    auto venda = gravado(QStringLiteral("venda"));
    venda->aoChamar = [this] { db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0")); };
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    engine().sync();
    EXPECT_FALSE(gravada().ativada);
    EXPECT_TRUE(naFila().isEmpty());
}

// Switching sync off while a cycle runs (the settings screen stops it, resets the record and
// saves it) is final: the cycle, sending or applying the feed when it came, writes neither its
// old feed position nor its error nor its times back over the reset, to the row or the store.
TEST_F(SincronizacaoServiceTest, SwitchingSyncOffDuringACycleIsNotWrittenOverByTheCycle) {
    struct Caso {
        const char* nome;
        bool aplicando;
    };
    auto venda = gravado(QStringLiteral("venda"));
    BaseCentralizadaDto desligada;
    venda->aoChamar = [&] {
        engine().stop_sync();
        store.setAtributosSincronizacaoDesativada();
        desligada = store.toDto();
        baseRepository->update(desligada, true);
    };
    int n = 0;
    for (const Caso& caso : {Caso{"sending", false}, Caso{"applying the feed", true}}) {
        SCOPED_TRACE(caso.nome);
        // The record as earlier cycles left it: a feed position, a failure and their times.
        BaseCentralizadaDto ligada = gravada();
        ligada.ativada = true;
        base.withStore([&](FakeCentralizedBaseStore& s) { ligada.ultimoIdSincronizado = s.lastFeedId(); });
        ligada.mensagemErro = QStringLiteral("Erro ao buscar dados da nuvem.");
        ligada.dataUltimaSincronizacao = ligada.dataUltimaVerificacao = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        baseRepository->update(ligada, true);
        store.fromDto(ligada);
        const QString id = QStringLiteral("v%1").arg(++n);
        if (caso.aplicando)
            noFeed(QStringLiteral("venda"), id);
        else
            enfileirar(QStringLiteral("venda"), id);
        engine().start_sync();

        engine().sync();

        ASSERT_FALSE(desligada.ativada);
        const auto datas = [](const BaseCentralizadaDto& r) {
            return r.dataUltimaSincronizacao.toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                   r.dataUltimaVerificacao.toString(Qt::ISODateWithMs);
        };
        for (const BaseCentralizadaDto& depois : {gravada(), store.toDto()}) {
            EXPECT_FALSE(depois.ativada);
            EXPECT_EQ(depois.ultimoIdSincronizado, 0);
            EXPECT_TRUE(depois.mensagemErro.isEmpty()) << depois.mensagemErro.toStdString();
            EXPECT_EQ(datas(depois), datas(desligada));
        }
        EXPECT_EQ(store.status(), EnumStatusCloud::desabilitado);
    }
}

TEST_F(SincronizacaoServiceTest, AFailingEntryIsFetchedAgainAndStockIsNotifiedOncePerCycle) {
    auto estoque = gravado(QStringLiteral("prod_ajuste_estoque"), true);
    const qint64 primeira = noFeed(QStringLiteral("prod_ajuste_estoque"), QStringLiteral("a1"));
    noFeed(QStringLiteral("prod_ajuste_estoque"), QStringLiteral("a2"));
    noFeed(QStringLiteral("entidade_sem_servico"), QStringLiteral("x"));
    noFeed(QStringLiteral("prod_ajuste_estoque"), QStringLiteral("a3"));
    estoque->falhaEm = {QStringLiteral("a3")};

    engine().sync();

    EXPECT_EQ(log, (QStringList{"aplica prod_ajuste_estoque/a1", "aplica prod_ajuste_estoque/a2",
                                "aplica prod_ajuste_estoque/a3"}));
    EXPECT_EQ(store.ultimoIdSincronizado(), primeira + 2);
    EXPECT_EQ(gravada().ultimoIdSincronizado, primeira + 2) << "persisted with the error";
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_EQ(store.mensagemErro(), QStringLiteral("Erro ao buscar dados da nuvem.\nErro: \"Recusado: a3\""));
    EXPECT_EQ(avisosEstoque, 1);
    EXPECT_FALSE(store.toDto().dataUltimaVerificacao.isNull());

    estoque->falhaEm.clear();
    engine().sync();
    EXPECT_EQ(log.last(), QStringLiteral("aplica prod_ajuste_estoque/a3"));
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
}

// A feed entry whose operation code the client does not know fails the whole page: nothing of
// it is applied and the position stays, so the entry is read again once the client knows it.
TEST_F(SincronizacaoServiceTest, AFeedPageWithAnUnknownOperationIsNotApplied) {
    gravado(QStringLiteral("venda"));
    noFeed(QStringLiteral("venda"), QStringLiteral("n1"));
    noFeed(QStringLiteral("venda"), QStringLiteral("n2"), kOutro, 7);
    engine().sync();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(store.ultimoIdSincronizado(), 0);
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_TRUE(store.mensagemErro().startsWith(QStringLiteral("Erro ao buscar dados da nuvem.\nErro: \"")));
}

TEST_F(SincronizacaoServiceTest, AnOutdatedApplicationIsToldSo) {
    base.script(QStringLiteral("GET"), QStringLiteral("sincronizacoes/0/filtrar"),
                {LoopbackResponse::of(426, R"({"message":"Versão desatualizada."})")});
    engine().sync();
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_EQ(store.mensagemErro(),
              QStringLiteral("A versão do sistema está inferior à versão dos demais dispositivos desta empresa.\n"
                             "Atualize-o para continuar com a sincronização."));
}

TEST_F(SincronizacaoServiceTest, AChangeOfServerEnvironmentBlocksTheCycleUntilRestarted) {
    gravado(QStringLiteral("venda"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    engine().start_sync();
    usarRedeLocal();

    engine().sync();
    engine().sync();

    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_TRUE(engine().bloqueado());
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_TRUE(store.mensagemErro().startsWith(QStringLiteral("Ambiente do servidor alterado. \n")));
    EXPECT_TRUE(gravada().ambienteAlteradoRequerReativacao);
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_TRUE(recebidos[0].ambienteAlteradoRequerReativacao);

    engine().stop_sync();
    EXPECT_FALSE(engine().bloqueado());
    engine().start_sync();
    engine().sync();
    EXPECT_EQ(log, QStringList{"envia venda/v1"});
}

// Two failed checks of the local server, then read-only cycles that only download, until the
// server answers again.
TEST_F(SincronizacaoServiceTest, TheLocalServerFailingTwiceGivesReadOnlyModeUntilItAnswers) {
    gravado(QStringLiteral("venda"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    usarRedeLocal();
    base.serveVersion(R"({"version":"2.0.16"})");
    QStringList mensagens;
    for (int i = 0; i < 2; ++i) {
        engine().sync();
        mensagens << store.mensagemErro();
        EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    }
    EXPECT_EQ(mensagens, (QStringList{
                             "Erro ao conectar ao Servidor Local. \n Tentativa: 1 de 2. Após isso, o aplicativo entrará "
                             "em modo de leitura, baixando os dados diretamente da nuvem.",
                             "Erro ao conectar ao Servidor Local. \n Tentativa: 2 de 2. Após isso, o aplicativo entrará "
                             "em modo de leitura, baixando os dados diretamente da nuvem."}));
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_TRUE(info.modoNuvemReadOnly());

    engine().sync();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(naFila(), QStringList{"venda/v1"});
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizadoReadOnly);
    const QList<LoopbackRequest> feed = base.requestsTo(QStringLiteral("sincronizacoes/0/filtrar"));
    ASSERT_EQ(feed.size(), 1);

    base.serveVersion(R"({"version":"2.0.17"})");
    engine().sync();
    EXPECT_EQ(info.qtdFalhasConexaoServidorLocal(), 0);
    EXPECT_EQ(log, QStringList{"envia venda/v1"});
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
}

// The status card says what failed in Portuguese; SQLite's own words go to the log, once while
// the same failure repeats cycle after cycle, again when the failure changes.
TEST_F(SincronizacaoServiceTest, ACycleFailureLogsItsDeveloperTextOncePerNewMessage) {
    auto venda = gravado(QStringLiteral("venda"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    venda->aoChamar = [] { SQFLiteHelper().getDb()->execute("INSERT INTO tabela_inexistente VALUES (1)"); };
    const auto vezes = [](const QString& texto) { return logText().count(texto); };

    engine().sync();
    engine().sync();
    EXPECT_EQ(store.status(), EnumStatusCloud::erro);
    EXPECT_TRUE(store.mensagemErro().startsWith(QStringLiteral("Erro ao enviar dados para a nuvem."))) << store.mensagemErro().toStdString();
    EXPECT_FALSE(store.mensagemErro().contains(QStringLiteral("no such table")));
    EXPECT_EQ(vezes(QStringLiteral("no such table: tabela_inexistente")), 1) << logText().toStdString();

    venda->aoChamar = [] { SQFLiteHelper().getDb()->execute("INSERT INTO outra_inexistente VALUES (1)"); };
    engine().sync();
    EXPECT_EQ(vezes(QStringLiteral("no such table: outra_inexistente")), 1) << logText().toStdString();
    EXPECT_EQ(naFila(), QStringList{"venda/v1"});
}

// Sync switched off or the window closed in the middle of sending or applying: the card does not
// go on saying data moves. It says what it said before, unless what it said is no longer so (a
// row went through after a failure) or something else changed it meanwhile (sync switched off).
TEST_F(SincronizacaoServiceTest, AStopPutsTheStatusBackToWhatItWasBeforeTheCycle) {
    struct Caso {
        const char* nome;
        bool aplicando;
        EnumStatusCloud antes;
        QString mensagemAntes;
        std::optional<EnumStatusCloud> naParada;
        EnumStatusCloud depois;
    };
    const QList<Caso> casos{
        {"sending", false, EnumStatusCloud::sincronizado, {}, std::nullopt, EnumStatusCloud::sincronizado},
        {"applying the feed", true, EnumStatusCloud::sincronizado, {}, std::nullopt, EnumStatusCloud::sincronizado},
        {"sending after a failure the row now clears", false, EnumStatusCloud::erro,
         QStringLiteral("Erro ao enviar dados para a nuvem."), std::nullopt, EnumStatusCloud::sincronizado},
        {"sending while sync is switched off", false, EnumStatusCloud::sincronizado, {}, EnumStatusCloud::desabilitado,
         EnumStatusCloud::desabilitado},
    };
    auto venda = gravado(QStringLiteral("venda"));
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString id = QStringLiteral("v%1").arg(++n);
        if (caso.aplicando)
            noFeed(QStringLiteral("venda"), id);
        else
            enfileirar(QStringLiteral("venda"), id);
        store.setStatus(caso.antes);
        store.setMensagemErro(caso.mensagemAntes);
        engine().start_sync();
        QList<EnumStatusCloud> durante;
        venda->aoChamar = [&] {
            durante << store.status();
            engine().stop_sync();
            if (caso.naParada) store.setStatus(*caso.naParada);
        };
        engine().sync();
        EXPECT_EQ(durante, QList<EnumStatusCloud>{caso.aplicando ? EnumStatusCloud::sincronizandoBaixandoDados
                                                                 : EnumStatusCloud::sincronizandoEnviandoDados});
        EXPECT_EQ(store.status(), caso.depois);
        EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
        EXPECT_TRUE(naFila().isEmpty());
    }
}

// The cycle on the worker that finds the local server back sends at once, to the local server,
// without being refused as read-only before the stores' thread passes the counter on.
TEST_F(SincronizacaoServiceTest, TheWorkersCycleAfterTheLocalServerRecoversIsNotRefusedAsReadOnly) {
    ManualClock relogio;
    servicos.append(std::make_shared<SangriaSincDeTeste>());
    auto venda = gravado(QStringLiteral("venda"));
    sangria(QStringLiteral("daqui"), -10);
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    usarRedeLocal();
    info.setQtdFalhasConexaoServidorLocal(SincronizacaoService::kFalhasAteSomenteLeitura);
    std::promise<void> enviouTudo;
    venda->aoChamar = [&] { enviouTudo.set_value(); };
    QSignalSpy ciclos(&engine(), &SincronizacaoService::cicloConcluido);
    engine().start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs);
    // The stores' thread does nothing meanwhile: the worker must not need it to send.
    const bool enviou = enviouTudo.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    ASSERT_TRUE(ciclos.wait(20000));
    engine().stop_sync();
    EXPECT_TRUE(enviou) << store.mensagemErro().toStdString();
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_TRUE(naFila().isEmpty());
    EXPECT_EQ(sangriasNaNuvem().size(), 1u);
    const QList<LoopbackRequest> noServidorLocal = local.requests();
    EXPECT_TRUE(std::any_of(noServidorLocal.cbegin(), noServidorLocal.cend(),
                            [](const LoopbackRequest& r) { return r.path.endsWith(QLatin1String("/sangrias")); }))
        << "sent to the cloud, not to the local server";
    EXPECT_EQ(info.qtdFalhasConexaoServidorLocal(), 0);
}

// The stores' thread may publish the client's state for another reason (a store changed) before
// the counter's reset reaches it: its old read-only counter must not refuse the rest of that
// cycle's upload. Once it has seen the reset, a later read-only state is taken again.
TEST_F(SincronizacaoServiceTest, AnOldReadOnlyStatePublishedMidCycleDoesNotRefuseTheRestOfTheUpload) {
    ManualClock relogio;
    auto venda = gravado(QStringLiteral("venda"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    usarRedeLocal();
    info.setQtdFalhasConexaoServidorLocal(SincronizacaoService::kFalhasAteSomenteLeitura);
    // What the stores' thread publishes while it still holds the counter at two failures, then
    // the row's own write.
    std::promise<void> escreveu;
    venda->aoChamar = [this, &escreveu] {
        publicarEstado(/*modoNuvemReadOnly=*/true);
        BaseCentralizadaApi::postRepetivel(QStringLiteral("sangrias"), sangriaNuvem(QStringLiteral("s-1"), -10, kEste));
        escreveu.set_value();
    };
    QSignalSpy ciclos(&engine(), &SincronizacaoService::cicloConcluido);
    engine().start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs);
    // This thread runs no events until the row is written, so the counter's reset the cycle
    // mirrors to it cannot arrive first: the state published meanwhile is the old one.
    ASSERT_EQ(escreveu.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    ASSERT_TRUE(ciclos.wait(20000));
    engine().stop_sync();
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_TRUE(naFila().isEmpty());
    EXPECT_EQ(sangriasNaNuvem().size(), 1u);
    EXPECT_EQ(info.qtdFalhasConexaoServidorLocal(), 0);

    publicarEstado(/*modoNuvemReadOnly=*/true);
    EXPECT_EQ(appExceptionMessage([] { BaseCentralizadaApi::post(QStringLiteral("sangrias"), Json::object()); }),
              BaseCentralizadaApi::kMensagemSomenteLeitura);
}

// Closing the window or switching sync off while the server took the request and says nothing
// ends the cycle at once, not at the request's time-out; the row waits for the next start and no
// failure is shown.
TEST_F(SincronizacaoServiceTest, AStopAbandonsTheRequestTheCycleWaitsOn) {
    ManualClock relogio;
    servicos.append(std::make_shared<SangriaSincDeTeste>());
    sangria(QStringLiteral("daqui"), -10);
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    url.set(QStringLiteral("http://127.0.0.1:%1/").arg(mudo.serverPort()).toUtf8());
    QSignalSpy conexoes(&mudo, &QTcpServer::newConnection);
    QSignalSpy ciclos(&engine(), &SincronizacaoService::cicloConcluido);
    engine().start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs);
    ASSERT_TRUE(conexoes.wait(20000));

    engine().stop_sync();
    const bool terminou = ciclos.wait(20000);
    // Let a cycle that kept waiting go, so the test ends either way.
    while (QTcpSocket* conexao = mudo.nextPendingConnection()) conexao->abort();
    ASSERT_TRUE(terminou) << "the cycle waited for its request's time-out";
    EXPECT_EQ(naFila(), QStringList{"sangria/daqui"});
    EXPECT_TRUE(store.mensagemErro().isEmpty()) << store.mensagemErro().toStdString();
    EXPECT_NE(store.status(), EnumStatusCloud::erro);
    EXPECT_EQ(gravada().ultimoIdSincronizado, 0);
}

TEST_F(SincronizacaoServiceTest, InTheCloudTheLocalServerIsNeverAsked) {
    base.serveVersion(R"({"version":"1.0.0"})");
    engine().sync();
    EXPECT_EQ(info.qtdFalhasConexaoServidorLocal(), 0);
    EXPECT_TRUE(base.requestsTo(QStringLiteral("version")).isEmpty());
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
}

// The first cycle runs 20 seconds after the start, on a worker.
TEST_F(SincronizacaoServiceTest, TheTimerRunsACycleEveryTwentySeconds) {
    ManualClock relogio;
    gravado(QStringLiteral("venda"));
    enfileirar(QStringLiteral("venda"), QStringLiteral("v1"));
    QSignalSpy ciclos(&engine(), &SincronizacaoService::cicloConcluido);
    engine().start_sync();
    relogio.advance(SincronizacaoService::kIntervaloMs - 1);
    EXPECT_TRUE(log.isEmpty());
    relogio.advance(1);
    ASSERT_TRUE(ciclos.wait(10000));
    EXPECT_EQ(log, QStringList{"envia venda/v1"});
    // What the worker's cycle changed reached the stores on their own thread.
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
    EXPECT_FALSE(store.toDto().dataUltimaVerificacao.isNull());
    engine().stop_sync();
}

// A record the base holds pointing at one it no longer has is stored as it came (the pages go
// in with the foreign keys off) and the load finishes: the check at its end logs each such row
// with its table, its key and what it points at, deletes none, and counts them in the load's
// result.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadLogsAndCountsEachRowPointingAtARowThisDeviceLacks) {
    auto produtos = gravado(QStringLiteral("produto"));
    produtos->aoBuscar = [this] {
        const SqlRow grupo = db()->rawQuery(QStringLiteral("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1")).first();
        for (const char* id : {"p1", "p2"})
            inserirLinhaMinima(*db(), QStringLiteral("produto"),
                               {{"id_produto", id}, {"id_prod_unidade", "u-ausente"},
                                {"id_prod_grupo", grupo.value(QStringLiteral("id_prod_grupo"))},
                                {"id_prod_subgrupo", grupo.value(QStringLiteral("id_prod_subgrupo"))}});
        inserirLinhaMinima(*db(), QStringLiteral("prod_cod_barras"),
                           {{"id_prod_cod_barras", "cb1"}, {"codigo_barra", "789"}, {"id_produto", "p-ausente"}});
    };
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = gravada();

    const SincronizacaoService::CargaInicialBaixada carga = engine().buscarCargaInicial(loading, record);

    EXPECT_EQ(carga.referenciasAusentes, 3);
    EXPECT_EQ(gravada().tabelasSincronizadas, QStringList{"produtos"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE id_produto IN ('p1', 'p2')")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM prod_cod_barras WHERE id_prod_cod_barras = 'cb1'")), 1);
    for (const char* linha : {"produto p1: id_prod_unidade = u-ausente → prod_unidade",
                              "produto p2: id_prod_unidade = u-ausente → prod_unidade",
                              "prod_cod_barras cb1: id_produto = p-ausente → produto",
                              "3 registro(s) apontam para outros ausentes"})
        EXPECT_TRUE(logText().contains(QString::fromUtf8(linha))) << linha << "\n" << logText().toStdString();
    EXPECT_EQ(count(QStringLiteral("PRAGMA foreign_keys")), 1);

    // A download that finds nothing of the kind counts none and logs none.
    produtos->aoBuscar = [this] { db()->execute(QStringLiteral("DELETE FROM prod_cod_barras")); };
    db()->execute(QStringLiteral("UPDATE produto SET id_prod_unidade = (SELECT id_prod_unidade FROM prod_unidade LIMIT 1)"));
    record.tabelasSincronizadas.clear();
    const qsizetype antes = logText().size();
    EXPECT_EQ(engine().buscarCargaInicial(loading, record).referenciasAusentes, 0);
    EXPECT_EQ(logText().size(), antes) << logText().mid(antes).toStdString();
}

// The shared connection closed during the load (a ROLLBACK of the counter's that SQLite refused
// twice) gives way to a new one that keeps the foreign keys off until the load is over: a row
// pointing at one this device lacks still goes in, and the load ends whole.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadGoesOnWhenTheSharedConnectionIsClosed) {
    auto produtos = gravado(QStringLiteral("produto"));
    produtos->aoBuscar = [this] {
        fecharPorRollbackRecusado(*db());
        inserirLinhaMinima(*db(), QStringLiteral("produto"), {{"id_produto", "p1"}, {"id_prod_unidade", "u-ausente"}});
    };
    gravado(QStringLiteral("prod_grupo"));
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = gravada();

    engine().buscarCargaInicial(loading, record);

    EXPECT_EQ(gravada().tabelasSincronizadas, (QStringList{"produtos", "prod_grupos"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE id_produto = 'p1'")), 1);
    EXPECT_EQ(count(QStringLiteral("PRAGMA foreign_keys")), 1) << "on again once the load is over";
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// A load that fails where it turns the foreign keys off or where it puts the triggers back
// still leaves them on for every connection opened after it, as for one that ends well.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadThatFailsAtItsEdgesLeavesTheForeignKeysOnForLaterConnections) {
    struct Caso {
        const char* nome;
        int acaoRecusada;  // the authorizer's action SQLite is told to refuse
        bool antesDaCarga;  // refused from the start, or only once the page is in
    };
    const Caso casos[] = {
        {"the foreign keys cannot be turned off", SQLITE_PRAGMA, true},
        {"the triggers cannot be put back", SQLITE_CREATE_TRIGGER, false},
    };
    auto produtos = gravado(QStringLiteral("produto"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto recusar = [this, &caso] {
            auto guard = db()->lock();
            sqlite3_set_authorizer(
                db()->handle(),
                [](void* acao, int pedida, const char*, const char*, const char*, const char*) {
                    return pedida == *static_cast<const int*>(acao) ? SQLITE_DENY : SQLITE_OK;
                },
                const_cast<int*>(&caso.acaoRecusada));
        };
        produtos->aoBuscar = caso.antesDaCarga ? std::function<void()>() : recusar;
        if (caso.antesDaCarga) recusar();
        LoadingDialogController loading{QStringLiteral("Carregando")};
        BaseCentralizadaDto record = gravada();

        EXPECT_ANY_THROW(engine().buscarCargaInicial(loading, record));

        {
            auto guard = db()->lock();
            sqlite3_set_authorizer(db()->handle(), nullptr, nullptr);
        }
        fecharPorRollbackRecusado(*db());
        EXPECT_EQ(count(QStringLiteral("PRAGMA foreign_keys")), 1) << "on for the connection opened after the load";
    }
}

// A load that ends while a backup holds the database can put back neither the triggers nor the
// foreign keys itself; the backup closed the connection, and the one opened once it is over has
// both, so the sales made before the load runs again are queued for the cloud. The operator is
// told what stopped the load, not that the database was locked when it ended.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadEndingWhileTheDatabaseIsLockedLeavesTriggersAndForeignKeysOnWhenItOpensAgain) {
    struct Caso {
        const char* nome;
        bool paginaFalha;
        QString mensagem;
    };
    const Caso casos[] = {
        {"locked under the page", false, SQFLiteHelper::kMensagemBancoBloqueado},
        {"locked as the page fails", true, QStringLiteral("A página falhou.")},
    };
    bool paginaFalha = false;
    auto produtos = gravado(QStringLiteral("produto"));
    produtos->aoBuscar = [&paginaFalha] {
        SQFLiteHelper::bloquearBanco();
        if (paginaFalha) throw AppException(QStringLiteral("A página falhou."));
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        paginaFalha = caso.paginaFalha;
        LoadingDialogController loading{QStringLiteral("Carregando")};
        BaseCentralizadaDto record = gravada();

        EXPECT_EQ(appExceptionMessage([&] { engine().buscarCargaInicial(loading, record); }).toStdString(),
                  caso.mensagem.toStdString());

        SQFLiteHelper::desbloquearBanco();
        EXPECT_EQ(count(QStringLiteral("PRAGMA foreign_keys")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = "
                                       "'sincronizacao_venda_insert'")),
                  1);
    }
}

// A load killed half-way leaves the file without its triggers; resumed and stopped before its
// first page (the local server too old), it still puts them back.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadStoppedBeforeItsFirstPagePutsBackTheTriggersAKilledOneLeftOut) {
    gravado(QStringLiteral("produto"));
    db()->transaction([](Transaction& txn) { SQFliteUtils::removerTodasTiggers(txn); });
    usarRedeLocal();
    base.serveVersion(R"({"version":"1.0.0"})");
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = gravada();
    record.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;

    EXPECT_ANY_THROW(engine().buscarCargaInicial(loading, record));

    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = "
                                   "'sincronizacao_venda_insert'")),
              1);
}

// A database the check itself cannot walk (a reference to a column that is no key) still ends
// its load as done; only the report is missing, and the log says so.
TEST_F(SincronizacaoServiceTest, AnInitialDownloadWhoseReferenceCheckFailsStillFinishes) {
    db()->execute(QStringLiteral("CREATE TABLE referencia_sem_chave (descricao TEXT REFERENCES produto(descricao))"));
    gravado(QStringLiteral("produto"));
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = gravada();

    EXPECT_EQ(engine().buscarCargaInicial(loading, record).referenciasAusentes, 0);

    EXPECT_EQ(gravada().tabelasSincronizadas, QStringList{"produtos"});
    EXPECT_TRUE(logText().contains(QStringLiteral("foreign key mismatch"))) << logText().toStdString();
}

TEST_F(SincronizacaoServiceTest, InitialLoadsWalkEveryEntityAndResumeAfterTheFinishedOnes) {
    gravado(QStringLiteral("cidade"));
    gravado(QStringLiteral("venda"));
    gravado(QStringLiteral("prod_grupo"));
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = gravada();
    record.tabelasSincronizadas = {QStringLiteral("cidades")};

    engine().buscarCargaInicial(loading, record);
    EXPECT_EQ(log, (QStringList{"busca venda", "busca prod_grupo"}));
    EXPECT_EQ(gravada().tabelasSincronizadas, (QStringList{"cidades", "vendas", "prod_grupos"}));
    // The triggers are back and the foreign keys on once the load is over.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = "
                                   "'sincronizacao_venda_insert'")),
              0);
    EXPECT_EQ(count(QStringLiteral("PRAGMA foreign_keys")), 1);

    log.clear();
    record.tabelasSincronizadas.clear();
    engine().enviarCargaInicial(loading, record);
    engine().limparTodasTabelasApi();
    EXPECT_EQ(log, (QStringList{"carga cidade", "carga venda", "carga prod_grupo", "limpa prod_grupo", "limpa venda",
                                "limpa cidade"}));
}

}  // namespace
