#pragma once

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/encrypt.h"
#include "app/testdata/app_database_test.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// A device whose centralised base is active with its initial load done, on the real schema
// with its triggers, against the centralised base's double (the cloud on HTTPS, the shop's
// local server on a plain listener), which serves the withdrawals' end point.
class SincronizacaoNuvemTest : public AppDatabaseTest {
public:
    using AppDatabaseTest::db;
    using Json = nlohmann::ordered_json;

    inline static const QString kCnpj = QStringLiteral("11222333000181");
    inline static const QString kEste = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");
    inline static const QString kOutro = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");

    void SetUp() override {
        AppDatabaseTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        local.start();
        base.serveAlsoOn(local);
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("sangrias"), QStringLiteral("sangria")); });
        base.withStore([](FakeCentralizedBaseStore& s) { s.setClock([] { return Clock::current().now(); }); });
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        port.set(QByteArray::number(local.port()));
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"),
                      {kEste});
        store.fromDto(*baseRepository->get());
        anteriorStore = BaseCentralizadaState::setStore(&store);
        publicarEstado();
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        // Held from the start, so the calls a test counts are never refused for want of one.
        BaseCentralizadaApi::gerarToken();
    }

    void TearDown() override {
        BaseCentralizadaState::setStore(anteriorStore);
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        // A test may have shortened it to see a base that never answers.
        BaseCentralizadaApi::setTimeoutMs(Api::kDefaultTimeoutMs);
        AppDatabaseTest::TearDown();
    }

    // What the shell tells the client whenever the device's state changes.
    void publicarEstado(bool modoNuvemReadOnly = false) {
        BaseCentralizadaApi::setEstado({.redeLocal = store.redeLocal(),
                                        .ipServidorLocal = QStringLiteral("127.0.0.1"),
                                        .modoNuvemReadOnly = modoNuvemReadOnly,
                                        .idDispositivo = kEste,
                                        .cpfCnpjEmpresa = kCnpj});
    }

    // A withdrawal written as the counter writes it (the triggers queue it when it is this
    // device's).
    SangriaDto sangria(const QString& id, double valor, const QString& dispositivo = kEste,
                       const QDateTime& criado = QDateTime(QDate(2026, 12, 1), QTime(9, 0))) {
        SangriaDto s;
        s.base = BaseDtoFields{id, criado, {}, {}};
        s.valor = valor;
        s.idDispositivo = dispositivo;
        SangriaRepositoryLocal().save(s, true);
        return s;
    }
    // The same withdrawal as the centralised base holds it.
    static Json sangriaNuvem(const QString& id, double valor, const QString& dispositivo = kOutro,
                             const QString& criado = QStringLiteral("2026-12-01T09:00:00.000")) {
        return Json{{"id", id.toStdString()},
                    {"dataHoraCriado", criado.toStdString()},
                    {"dataHoraDeletado", nullptr},
                    {"idDispositivo", dispositivo.toStdString()},
                    {"valor", valor},
                    {"idOperador", nullptr}};
    }
    std::vector<Json> sangriasNaNuvem() {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(QStringLiteral("sangrias")); });
        return records;
    }
    // What reached the double, as "METHOD path", token requests and version checks left out.
    QStringList chamadas() {
        QStringList calls;
        for (const LoopbackRequest& request : base.requestsTo()) {
            const QString path = request.captures.value(0);
            if (path == QLatin1String("usuarios/autenticar") || path == QLatin1String("version")) continue;
            calls << request.method + QLatin1Char(' ') + path;
        }
        return calls;
    }
    // The sync engine over these services, on this device's state; built once.
    SincronizacaoService& motor(QList<std::shared_ptr<ISincService>> servicos) {
        if (!motor_) {
            SincronizacaoService::Dependencias deps;
            deps.baseCentralizadaRepository = baseRepository;
            deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
            deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
            deps.sincServices = std::move(servicos);
            deps.baseCentralizada = &store;
            deps.sincInfo = &info;
            motor_ = std::make_unique<SincronizacaoService>(std::move(deps));
        }
        return *motor_;
    }
    // The shop's local server stops: after two failed checks the device only reads.
    void ficarSomenteLeitura() {
        QObject::connect(&info, &SincronizacaoStore::changed, [this] { publicarEstado(info.modoNuvemReadOnly()); });
        BaseCentralizadaDto dto = store.toDto();
        dto.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;
        store.fromDto(dto);
        publicarEstado();
        local.stop();
        for (int i = 0; i < 2; ++i) motor({}).sync();
    }
    QString integrityCheck() { return db()->rawQuery(QStringLiteral("PRAGMA integrity_check")).first().first().toString(); }
    qint64 linhas(const QString& tabela) { return count(QStringLiteral("SELECT COUNT(*) FROM ") + tabela); }

    // A writer of its own on the test's file, as another thread of the counter writes a sale:
    // each call inserts a withdrawal, giving up after a short wait on a held lock, and records
    // the failure in `falhas`.
    struct EscritorDeOutraConexao {
        std::shared_ptr<SqliteDatabase> conexao;
        QStringList falhas;
        int escritas = 0;

        void escrever() {
            try {
                conexao->execute(QStringLiteral("INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES (?, -1, ?)"),
                                 {QStringLiteral("outra-%1").arg(++escritas), kOutro});
            } catch (const std::exception& e) {
                falhas << QString::fromUtf8(e.what());
            }
        }
    };
    EscritorDeOutraConexao escritorDeOutraConexao() {
        EscritorDeOutraConexao escritor;
        escritor.conexao = SqliteDatabase::open(db()->path());
        escritor.conexao->execute(QStringLiteral("PRAGMA busy_timeout = 200"));
        return escritor;
    }

    OskelApiServer cloud;
    LoopbackHttpServer local;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable url{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{BaseCentralizadaApi::kKeySetting};
    ScopedEnvironmentVariable port{BaseCentralizadaApi::kPortaServidorLocalSetting};
    std::shared_ptr<BaseCentralizadaRepositoryLocal> baseRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
    BaseCentralizadaStore store;
    const IBaseCentralizada* anteriorStore = nullptr;
    SincronizacaoStore info;
    std::unique_ptr<SincronizacaoService> motor_;
};
