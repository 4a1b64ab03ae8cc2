#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "app/app_schema.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/dtos/uuid.h"
#include "testing/kill_test_harness.h"

namespace {

// The test certificate authority of the parent's cloud double, handed to the writer children.
constexpr const char* kSincKillCaPem = "OSKEL_TEST_SINC_KILL_CA_PEM";

SincronizacaoService::Dependencias sincKillDependencias(BaseCentralizadaStore& store, SincronizacaoStore& info) {
    SincronizacaoService::Dependencias deps;
    deps.baseCentralizadaRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
    deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
    deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
    deps.sincServices = {std::make_shared<SangriaSincDeTeste>()};
    deps.baseCentralizada = &store;
    deps.sincInfo = &info;
    return deps;
}

// Three withdrawals made at the counter and one sync cycle right after them, as the timer would
// run it: a kill lands while they are written, while they are posted, between the answers and
// the removal of their queue rows, or while the feed (another device's withdrawals among it)
// is read and written in runs.
const KillTestHarness::Registration sincKillWriter("withdrawals synced to the centralised base", [] {
    AppSchema::registrar();
    SQFLiteHelper().getDb();
    HttpClient::trustCertificateAuthorities(qgetenv(kSincKillCaPem));
    static BaseCentralizadaStore store;
    static SincronizacaoStore info;
    store.fromDto(*BaseCentralizadaRepositoryLocal().get());
    BaseCentralizadaState::setStore(&store);
    BaseCentralizadaApi::Estado estado;
    estado.idDispositivo = SincronizacaoNuvemTest::kEste;
    estado.cpfCnpjEmpresa = SincronizacaoNuvemTest::kCnpj;
    BaseCentralizadaApi::setEstado(estado);
    auto engine = std::make_shared<SincronizacaoService>(sincKillDependencias(store, info));
    return KillTestHarness::Commit([engine] {
        QStringList ids;
        for (int i = 0; i < 3; ++i) {
            SangriaDto sangria;
            sangria.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
            sangria.valor = -1;
            sangria.idDispositivo = SincronizacaoNuvemTest::kEste;
            SangriaRepositoryLocal().save(sangria, true);
            ids << sangria.base->id;
        }
        engine->sync();
        return ids.join(QLatin1Char(' '));
    });
});

class SincronizacaoKillTest : public SincronizacaoNuvemTest {};

// Whatever the moment of the kill, every withdrawal is either in the cloud or still queued,
// none is in the cloud twice, and the next start sends what was left: a row sent just before
// the kill is answered 409 and still leaves the queue. The feed cursor saved covers exactly
// the other device's withdrawals written here: none written beyond it, none missing below it.
TEST_F(SincronizacaoKillTest, AKilledCycleLosesAndDoublesNothingAndTheNextOneFinishesTheQueue) {
    ScopedEnvironmentVariable ca{kSincKillCaPem};
    ca.set(cloud.certificateAuthorityPem());
    // Every round finds another device's withdrawals in the feed, more than one run of them.
    QHash<QString, qint64> feedDoOutro;
    const auto maisDoOutro = [this, &feedDoOutro] {
        base.withStore([&](FakeCentralizedBaseStore& s) {
            for (int i = 0; i < 110; ++i) {
                const QString id = QStringLiteral("outro-%1").arg(feedDoOutro.size(), 5, 10, QLatin1Char('0'));
                s.put(QStringLiteral("sangrias"), sangriaNuvem(id, -2));
                feedDoOutro.insert(id, s.appendFeed(QStringLiteral("sangria"), id, 0, kOutro));
            }
        });
    };
    maisDoOutro();
    SQFLiteHelper::closeDb();
    const auto checar = [this, &feedDoOutro, &maisDoOutro](const QStringList& reported) {
        auto db = SQFLiteHelper().getDb();
        QSet<QString> locais;
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT id_sangria FROM sangria"))) locais.insert(row.first().toString());
        const qint64 cursor =
            db->rawQuery(QStringLiteral("SELECT ultimo_id_sincronizado FROM base_centralizada")).first().first().toLongLong();
        for (auto it = feedDoOutro.cbegin(); it != feedDoOutro.cend(); ++it)
            EXPECT_EQ(locais.contains(it.key()), it.value() <= cursor)
                << it.key().toStdString() << " at feed " << it.value() << ", cursor " << cursor;
        QSet<QString> naFila;
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT id_entidade FROM sincronizacao")))
            naFila.insert(row.first().toString());
        QSet<QString> naNuvem;
        for (const Json& record : sangriasNaNuvem()) {
            const QString id = QString::fromStdString(record.at("id").get<std::string>());
            EXPECT_FALSE(naNuvem.contains(id)) << "doubled in the cloud: " << id.toStdString();
            naNuvem.insert(id);
        }
        for (const QString& linha : reported)
            for (const QString& id : linha.split(QLatin1Char(' ')))
                EXPECT_TRUE(locais.contains(id)) << "reported and lost: " << id.toStdString();
        for (const QString& id : locais)
            EXPECT_TRUE(naNuvem.contains(id) || naFila.contains(id)) << "neither sent nor queued: " << id.toStdString();
        SQFLiteHelper::closeDb();
        maisDoOutro();
    };
    KillTestHarness::Options options;
    options.writer = QStringLiteral("withdrawals synced to the centralised base");
    options.databasePath = SQFLiteHelper().getPath();
    options.kills = 25;
    options.maxDelayMs = 400;
    options.everyOtherRoundAfterAReport = true;
    options.check = checar;
    const KillTestHarness::Result result = KillTestHarness::run(options);
    EXPECT_EQ(result.kills, 25);
    EXPECT_GT(result.reported, 0);

    RecordProperty("reported_commits", result.reported);
    RecordProperty("queued_after_kills", static_cast<int>(linhas(QStringLiteral("sincronizacao"))));
    SincronizacaoStore info;
    store.fromDto(*baseRepository->get());
    SincronizacaoService engine(sincKillDependencias(store, info));
    engine.sync();
    EXPECT_EQ(linhas(QStringLiteral("sincronizacao")), 0);
    EXPECT_EQ(static_cast<qint64>(sangriasNaNuvem().size()), linhas(QStringLiteral("sangria")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sangria WHERE id_sangria LIKE 'outro-%'")), feedDoOutro.size());
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

}  // namespace
