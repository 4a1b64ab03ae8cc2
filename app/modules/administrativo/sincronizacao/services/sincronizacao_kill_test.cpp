#include <gtest/gtest.h>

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

// A withdrawal made at the counter and one sync cycle right after it, as the timer would run
// it: a kill lands while the withdrawal is written, while it is posted, between the answer and
// the queue row's removal, or while the feed is read.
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
        SangriaDto sangria;
        sangria.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
        sangria.valor = -1;
        sangria.idDispositivo = SincronizacaoNuvemTest::kEste;
        SangriaRepositoryLocal().save(sangria, true);
        engine->sync();
        return sangria.base->id;
    });
});

class SincronizacaoKillTest : public SincronizacaoNuvemTest {};

// Whatever the moment of the kill, every withdrawal is either in the cloud or still queued,
// none is in the cloud twice, and the next start sends what was left: a row sent just before
// the kill is answered 409 and still leaves the queue.
TEST_F(SincronizacaoKillTest, AKilledCycleLosesAndDoublesNothingAndTheNextOneFinishesTheQueue) {
    ScopedEnvironmentVariable ca{kSincKillCaPem};
    ca.set(cloud.certificateAuthorityPem());
    SQFLiteHelper::closeDb();
    const auto checar = [this](const QStringList& reported) {
        auto db = SQFLiteHelper().getDb();
        QSet<QString> locais;
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT id_sangria FROM sangria"))) locais.insert(row.first().toString());
        QSet<QString> naFila;
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT id_entidade FROM sincronizacao")))
            naFila.insert(row.first().toString());
        QSet<QString> naNuvem;
        for (const Json& record : sangriasNaNuvem()) {
            const QString id = QString::fromStdString(record.at("id").get<std::string>());
            EXPECT_FALSE(naNuvem.contains(id)) << "doubled in the cloud: " << id.toStdString();
            naNuvem.insert(id);
        }
        for (const QString& id : reported) EXPECT_TRUE(locais.contains(id)) << "reported and lost: " << id.toStdString();
        for (const QString& id : locais)
            EXPECT_TRUE(naNuvem.contains(id) || naFila.contains(id)) << "neither sent nor queued: " << id.toStdString();
        SQFLiteHelper::closeDb();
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
    EXPECT_EQ(store.status(), EnumStatusCloud::sincronizado);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

}  // namespace
