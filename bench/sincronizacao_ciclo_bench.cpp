// One sync cycle that sends 1,000 queued withdrawals (one POST each) and applies the 1,000 feed
// entries they made (one GET each, the local row updated), beside the same 2,001 requests made
// with bare libcurl on the one loopback TLS connection its easy handle keeps, to the same double,
// in the same run, with the same header lines. Goal: "cycle_over_bare" at most 1.2. The cycle's
// inserts, which the centralised base refuses when repeated, go on the application client's kept
// connection too. The first round of each side is run and left out of the figures: it opens that
// side's connection and warms its caches (statements, the zone's offsets, the allocator), which
// the other rounds find ready; both sides leave theirs out alike, so the rounds compared are the
// ones a cycle every 20 seconds repeats.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <curl/curl.h>
#include <memory>
#include <string>
#include <utility>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"
#include "app/shared/api/api.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/test_deployment_settings.h"

namespace {

constexpr int kSincCicloLinhas = 1000;
const QString kSincCicloCnpj = QStringLiteral("11222333000181");
const QString kSincCicloDispositivo = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");

// The withdrawals carry another device's id, so each feed entry they make is applied here (the
// local row updated) and the update is not queued again.
const QString kSincCicloOutroDispositivo = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");

size_t sincCicloBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

using SincCicloCabecalhos = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The bare requests of one round, on one easy handle: the same 2,001 requests the cycle makes.
// Not inlined, so a profile can be taken of it alone, as of the cycle's sync().
struct SincCicloCru {
    CURL* curl;
    QByteArray raiz;
    const SincCicloCabecalhos& headersPost;
    const SincCicloCabecalhos& headersGet;
    std::string resposta;
    bool ok = true;

    void pedir(const QByteArray& caminho, const QByteArray* corpo) {
        resposta.clear();
        const QByteArray endereco = raiz + caminho;
        curl_easy_setopt(curl, CURLOPT_URL, endereco.constData());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, corpo ? headersPost.get() : headersGet.get());
        if (corpo) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo->constData());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(corpo->size()));
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        long status = 0;
        ok = ok && curl_easy_perform(curl) == CURLE_OK &&
             curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    }

    [[gnu::noinline]] void rodada(const QList<QByteArray>& corpos, const QList<QByteArray>& ids, qint64 ultimo) {
        for (const QByteArray& corpo : corpos) pedir("sangrias", &corpo);
        pedir("sincronizacoes/" + QByteArray::number(ultimo) + "/filtrar", nullptr);
        for (const QByteArray& id : ids) pedir("sangrias/" + id, nullptr);
    }
};

void BM_SyncCycleOfAThousandRowsAndEntriesBesideBareLibcurl(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{kSincCicloCnpj};
    OskelApiServer& cloud = nuvem.cloud();
    FakeCentralizedBase& base = nuvem.base();
    base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("sangrias"), QStringLiteral("sangria")); });

    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"),
                {kSincCicloDispositivo});
    BaseCentralizadaStore store;
    SincronizacaoStore info;
    auto baseRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
    store.fromDto(*baseRepository->get());
    const IBaseCentralizada* anterior = BaseCentralizadaState::setStore(&store);
    nuvem.autenticar(kSincCicloDispositivo);

    auto sinc = std::make_shared<SangriaSincDeTeste>();
    QList<QByteArray> corpos;
    QList<QByteArray> ids;
    db->transaction([&](Transaction& txn) {
        SangriaRepositoryLocal repository;
        for (int i = 0; i < kSincCicloLinhas; ++i) {
            SangriaDto s;
            s.base = BaseDtoFields{QStringLiteral("s%1").arg(i, 4, 10, QLatin1Char('0')),
                                   QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(i), {}, {}};
            s.valor = -1.5;
            s.idDispositivo = kSincCicloOutroDispositivo;
            repository.saveInTransaction(s, txn, true);
            corpos << QByteArray::fromStdString(sinc->createContract(s).toJson().dump());
            ids << s.base->id.toUtf8();
        }
        txn.execute(QStringLiteral("DELETE FROM sincronizacao"));
    });

    SincronizacaoService::Dependencias deps;
    deps.baseCentralizadaRepository = baseRepository;
    deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
    deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
    deps.sincServices = {sinc};
    deps.baseCentralizada = &store;
    deps.sincInfo = &info;
    SincronizacaoService engine(std::move(deps));

    QTemporaryFile authority;
    if (!authority.open() || authority.write(cloud.certificateAuthorityPem()) < 0 || !authority.flush()) {
        state.SkipWithError("cannot write the authority's file");
        return;
    }
    const QByteArray caFile = authority.fileName().toLocal8Bit();
    const QByteArray raiz = (base.url() + QStringLiteral("v1/")).toUtf8();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // The same header lines the client puts on the wire: the device information the cloud client
    // sends with every call, the key, the token, JSON accepted, and JSON declared on a body only.
    const auto cabecalhos = [](bool comCorpo) {
        curl_slist* lista = nullptr;
        for (const auto& [nome, valor] : Api::deviceInformation())
            lista = curl_slist_append(lista, (nome + ": " + valor).constData());
        lista = curl_slist_append(lista, (QByteArray("Chave: ") + FakeCentralizedBase::kChave).constData());
        lista = curl_slist_append(lista, ("Authorization: Bearer " + BaseCentralizadaApi::bearerToken()->toUtf8()).constData());
        lista = curl_slist_append(lista, "Accept: application/json");
        if (comCorpo) lista = curl_slist_append(lista, "Content-Type: application/json");
        return SincCicloCabecalhos(lista, curl_slist_free_all);
    };
    const SincCicloCabecalhos headersPost = cabecalhos(true);
    const SincCicloCabecalhos headersGet = cabecalhos(false);
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &sincCicloBody);
    SincCicloCru cru{curl.get(), raiz, headersPost, headersGet, {}};
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &cru.resposta);
    const auto prepararRodada = [&] {
        qint64 ultimo = 0;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.clearRecords(QStringLiteral("sangrias"));
            ultimo = s.lastFeedId();
        });
        store.setUltimoIdSincronizado(ultimo);
        return ultimo;
    };

    qint64 cycleNs = 0;
    qint64 bareNs = 0;
    bool aquecendo = true;
    for (auto _ : state) {
        state.PauseTiming();
        prepararRodada();
        db->execute(QStringLiteral("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) "
                                   "SELECT 'sangria', id_sangria, 'insert', datetime('now', 'localtime') FROM sangria "
                                   "ORDER BY id_sangria"));
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        engine.sync();
        const qint64 cycleRoundNs = timer.nsecsElapsed();

        state.PauseTiming();
        if (store.status() != EnumStatusCloud::sincronizado ||
            db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sincronizacao")).first().first().toLongLong() != 0) {
            qWarning().noquote() << "cycle:" << store.mensagemErro();
            state.SkipWithError("the cycle did not finish cleanly");
            break;
        }
        const qint64 ultimo = prepararRodada();
        state.ResumeTiming();

        timer.restart();
        cru.rodada(corpos, ids, ultimo);
        const qint64 bareRoundNs = timer.nsecsElapsed();

        if (!cru.ok) {
            state.SkipWithError("a bare request failed");
            break;
        }
        if (!std::exchange(aquecendo, false)) {
            cycleNs += cycleRoundNs;
            bareNs += bareRoundNs;
        }
    }
    BaseCentralizadaState::setStore(anterior);
    const double rodadas = double(state.iterations() - 1);
    state.counters["cycle_over_bare"] = double(cycleNs) / double(bareNs);
    state.counters["cycle_ms"] = double(cycleNs) / 1e6 / rodadas;
    state.counters["bare_ms"] = double(bareNs) / 1e6 / rodadas;
}
// Five rounds compared, after the one that warms each side up.
BENCHMARK(BM_SyncCycleOfAThousandRowsAndEntriesBesideBareLibcurl)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
