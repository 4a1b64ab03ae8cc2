#include <gtest/gtest.h>

#include <QSet>

#include "app/app_schema.h"
#include "app/modules/administrativo/base_centralizada/testdata/base_centralizada_fixture.h"
#include "app/modules/administrativo/sincronizacao/submodules/sangria/services/sangria_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/services/suprimento_sinc_service.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "testing/kill_test_harness.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace carga_inicial_kill_test {

// The test certificate authority of the parent's cloud double, handed to the writer children.
constexpr const char* kCaPem = "OSKEL_TEST_CARGA_INICIAL_KILL_CA_PEM";
constexpr const char* kWriter = "initial downloads of the centralised base";
constexpr const char* kCnpj = "11222333000181";
// A unit the device held before it joined the company: any first attempt of a download empties
// it with the rest of the local tables, and no entity of the load brings it back.
constexpr const char* kUnidadeAntiga = "unidade-antiga";
constexpr int kSangrias = 2500;
constexpr int kSuprimentos = 1500;
constexpr int kPagina = 1000;

// The two entities of the load (the withdrawals, then the supplies, each fetched in pages of
// 1,000 and written page by page), in the registry's order.
QList<std::shared_ptr<ISincService>> servicosDaCarga() {
    return {std::make_shared<SangriaSincService>(std::make_shared<SangriaRepositoryLocal>()),
            std::make_shared<SuprimentoSincService>(std::make_shared<SuprimentoRepositoryLocal>())};
}

void guardarUnidadeAntiga(DatabaseExecutor& db) {
    db.execute(QStringLiteral("INSERT OR REPLACE INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) "
                              "VALUES (?, 'CX', 0)"),
               {QString::fromLatin1(kUnidadeAntiga)});
}

// The joining device, as the settings screen runs its load: the centralised-base service on the
// application's tables, its sync engine over the load's two entities. Each commit is one whole
// load from what the row says (a first attempt, or the resumption of one a kill interrupted);
// once a load has finished, the next one starts over as a first attempt, the old unit back.
const KillTestHarness::Registration cargaInicialWriter(kWriter, [] {
    AppSchema::registrar();
    SQFLiteHelper().getDb();
    HttpClient::trustCertificateAuthorities(qgetenv(kCaPem));
    SQFlitePontoDeRestauracao::setEsperaMsForTesting(0, 0);
    static BaseCentralizadaStore store;
    static BaseCentralizadaStore motorStore;
    static SincronizacaoStore motorProgresso;
    const auto publicar = [](const BaseCentralizadaDto& record) {
        store.fromDto(record);
        BaseCentralizadaApi::setEstado({.idDispositivo = record.idDispositivo,
                                        .cpfCnpjEmpresa = QString::fromLatin1(kCnpj)});
    };
    publicar(*BaseCentralizadaRepositoryLocal().get());
    BaseCentralizadaState::setStore(&store);
    SincronizacaoService::Dependencias motorDeps;
    motorDeps.baseCentralizadaRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
    motorDeps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
    motorDeps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
    motorDeps.sincServices = servicosDaCarga();
    motorDeps.baseCentralizada = &motorStore;
    motorDeps.sincInfo = &motorProgresso;
    static SincronizacaoService motor(std::move(motorDeps));
    const auto appConfig = std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(),
                                                              std::make_shared<DadosEmpresaRepositoryLocal>(),
                                                              std::make_shared<AppConfigDefaultUfRepositoryLocal>());
    BaseCentralizadaService::Dependencias deps{
        .appConfig = appConfig,
        .catalogo = std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>()),
        .dadosEmpresa = std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>()),
        .dispositivos = std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()),
        .caixas = std::make_shared<FechamentoCaixaRepositoryLocal>(),
        .motor = [] { return &motor; },
        .entidadesSemServico = [] { return QStringList(); },
        .serialHardware = [] { return QStringLiteral("hw-serial"); },
        .deviceInfo =
            [] {
                return nlohmann::ordered_json{{"accessFrom", "CAIXA-02"},
                                              {"manufacturer", "Fabricante"},
                                              {"operationalSystem", "Linux"},
                                              {"operationalSystemVersion", "Debian 12"},
                                              {"serial", "serial-instalacao-b"}};
            },
        .registroAtualizado = publicar,
        .estadoAtual = [] { return store.toDto(); },
        .iniciarCiclo = {},
        .pararCiclo = {},
        .novoProgresso = {},
        .fila = {}};
    auto service = std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>(),
                                                             std::move(deps));
    return KillTestHarness::Commit([service, publicar] {
        BaseCentralizadaDto record = *service->get();
        if (record.ativada) {
            record.ativada = false;
            record.sincronizando = false;
            SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
                record = service->saveOrUpdateInTransaction(record, txn);
                guardarUnidadeAntiga(txn);
            });
            publicar(record);
        }
        LoadingDialogController dialog(QStringLiteral("Ativando sincronização com a nuvem..."));
        service->realizarSincronizacaoInicial(dialog, record);
        return QStringLiteral("carga concluída");
    });
});

class CargaInicialKillTest : public BaseCentralizadaServiceTest {
protected:
    void SetUp() override {
        BaseCentralizadaServiceTest::SetUp();
        sincServices = servicosDaCarga();
        base.registerCompany(kCnpj, true);
        base.setLastFeedId(41);
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("sangrias"), QStringLiteral("sangria"));
            s.serveEntity(QStringLiteral("suprimentos"), QStringLiteral("suprimento"));
            const QDateTime inicio(QDate(2026, 11, 2), QTime(8, 0));
            for (int i = 0; i < kSangrias; ++i) {
                SangriaDto sangria;
                sangria.base = BaseDtoFields{QStringLiteral("sg-%1").arg(i, 5, 10, QLatin1Char('0')), inicio.addSecs(i), {}, {}};
                sangria.valor = -(i % 90 + 1);
                sangria.idDispositivo = QStringLiteral("outro");
                s.put(QStringLiteral("sangrias"), SangriaContract(sangria, sangria.idDispositivo).toJson());
            }
            for (int i = 0; i < kSuprimentos; ++i) {
                SuprimentoDto suprimento;
                suprimento.base = BaseDtoFields{QStringLiteral("sp-%1").arg(i, 5, 10, QLatin1Char('0')), inicio.addSecs(i), {}, {}};
                suprimento.valor = i % 70 + 1;
                suprimento.idDispositivo = QStringLiteral("outro");
                s.put(QStringLiteral("suprimentos"), SuprimentoContract(suprimento, suprimento.idDispositivo).toJson());
            }
            // Each page waits on the network a little, as a real one does, so kills land both
            // while a page is fetched and while one is written.
            s.setPageDelayMs(20);
        });
        guardarUnidadeAntiga(*db());
        // The device joins the company (registered on the server, its load not yet begun).
        publicar(service->buscarCadastroNoCloud(deviceInfo));
    }

    QSet<QString> ids(const QString& sql) {
        QSet<QString> found;
        for (const SqlRow& row : SQFLiteHelper().getDb()->rawQuery(sql)) found.insert(row.first().toString());
        return found;
    }
    QSet<QString> servidos(const QString& endPoint) {
        QSet<QString> found;
        base.withStore([&](FakeCentralizedBaseStore& s) {
            for (const nlohmann::ordered_json& record : s.records(endPoint))
                found.insert(QString::fromStdString(record.at("id").get<std::string>()));
        });
        return found;
    }
};

// Killed at any moment of an initial download (a page on the network, a page being written,
// the emptying of the old tables, the final transaction), the file stays sound, an entity is
// listed as fetched only when all its rows are here, a page is here whole or not at all, and the
// next start resumes and finishes the load.
TEST_F(CargaInicialKillTest, ADownloadKilledAtAnyMomentKeepsOnlyWholeTablesListedAndTheNextStartFinishesIt) {
    ScopedEnvironmentVariable ca{kCaPem};
    ca.set(cloud.certificateAuthorityPem());
    const QMap<QString, QString> tabelas{{QStringLiteral("sangrias"), QStringLiteral("SELECT id_sangria FROM sangria")},
                                         {QStringLiteral("suprimentos"), QStringLiteral("SELECT id_suprimento FROM suprimento")}};
    const QMap<QString, QSet<QString>> noServidor{{QStringLiteral("sangrias"), servidos(QStringLiteral("sangrias"))},
                                                  {QStringLiteral("suprimentos"), servidos(QStringLiteral("suprimentos"))}};
    int killsNoMeioDeUmaTabela = 0;
    int killsComTabelaListada = 0;
    SQFLiteHelper::closeDb();
    const auto checar = [&](const QStringList&) {
        const BaseCentralizadaDto row = *BaseCentralizadaRepositoryLocal().get();
        bool noMeio = false;
        for (auto tabela = tabelas.cbegin(); tabela != tabelas.cend(); ++tabela) {
            const QSet<QString> locais = ids(tabela.value());
            const QSet<QString>& servidosDaTabela = noServidor.value(tabela.key());
            EXPECT_TRUE(servidosDaTabela.contains(locais)) << tabela.key().toStdString() << ": a row the server never had";
            if (row.tabelasSincronizadas.contains(tabela.key()) || row.ativada) {
                EXPECT_EQ(locais, servidosDaTabela) << tabela.key().toStdString() << " listed as fetched but not whole";
            } else {
                EXPECT_TRUE(locais.size() % kPagina == 0 || locais == servidosDaTabela)
                    << tabela.key().toStdString() << ": a page written in part (" << locais.size() << " rows)";
                noMeio = noMeio || (!locais.isEmpty() && locais != servidosDaTabela);
            }
        }
        if (noMeio) ++killsNoMeioDeUmaTabela;
        if (!row.tabelasSincronizadas.isEmpty()) ++killsComTabelaListada;
        if (row.sincronizando || row.ativada)
            EXPECT_TRUE(ids(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade WHERE id_prod_unidade = '") +
                            QLatin1String(kUnidadeAntiga) + QLatin1Char('\''))
                            .isEmpty())
                << "the load went on over the old company's data";
        if (row.ativada) {
            EXPECT_TRUE(row.tabelasSincronizadas.isEmpty());
            EXPECT_FALSE(row.sincronizando);
        }
        SQFLiteHelper::closeDb();
    };
    KillTestHarness::Options options;
    options.writer = QString::fromLatin1(kWriter);
    options.databasePath = SQFLiteHelper().getPath();
    options.kills = 30;
    options.maxDelayMs = 1500;
    options.everyOtherRoundAfterAReport = true;
    options.check = checar;
    const KillTestHarness::Result result = KillTestHarness::run(options);
    EXPECT_EQ(result.kills, 30);
    RecordProperty("loads_finished_between_kills", result.reported);
    RecordProperty("kills_inside_a_table", killsNoMeioDeUmaTabela);
    RecordProperty("kills_after_a_table_was_listed", killsComTabelaListada);

    // The next start resumes from what the row says and finishes the load.
    BaseCentralizadaDto row = *service->get();
    publicar(row);
    if (!row.ativada) {
        LoadingDialogController dialog(QStringLiteral("Ativando sincronização com a nuvem..."));
        service->realizarSincronizacaoInicial(dialog, row);
        row = *service->get();
    }
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_TRUE(row.tabelasSincronizadas.isEmpty());
    EXPECT_EQ(row.ultimoIdSincronizado, 41);
    for (auto tabela = tabelas.cbegin(); tabela != tabelas.cend(); ++tabela)
        EXPECT_EQ(ids(tabela.value()), noServidor.value(tabela.key())) << tabela.key().toStdString();
    EXPECT_TRUE(dispositivos->getByIdDispositivo(row.idDispositivo));
    EXPECT_FALSE(caixas->getCurrent(row.idDispositivo));
    EXPECT_EQ(db()->rawQuery(QStringLiteral("PRAGMA integrity_check")).first().first().toString(), "ok");
}

}  // namespace carga_inicial_kill_test
