/*
 * Sets up a database test in which the centralised-base service talks to local doubles of the
 * cloud and of the shop's server. `SetUp` starts the servers, points the environment settings at
 * them, stores the test company and publishes the service's first record. From then on the service
 * reports each change through `publicar`, which updates `estado` and the static state of the API
 * client, and reads `estado` back through `estadoAtual`. Cycle starts and stops are merely
 * counted, and the sync engine is built on first use. The member order matters, since later
 * members are built from earlier ones.
 */
#pragma once

#include <QElapsedTimer>
#include <QThread>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/utils/encrypt.h"
#include "app/testdata/app_database_test.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_empresas.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// The centralised-base service on the application's real tables against the centralised
// base's double (the cloud on HTTPS, the shop's local server on a plain listener), for the
// test company. The application's state is the `estado` record the service reports to.
class BaseCentralizadaServiceTest : public AppDatabaseTest {
protected:
    inline static const QString kCnpj = QStringLiteral("11222333000181");

    void SetUp() override {
        AppDatabaseTest::SetUp();
        TestDeploymentSettings::install();
        // The cloud double answers over HTTPS with a certificate from its own authority, so the
        // client has to trust that authority before the first request.
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        // Must come before `local.port()` is read for the port setting below.
        local.start();
        base.serveAlsoOn(local);
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        port.set(QByteArray::number(local.port()));
        SQFlitePontoDeRestauracao::setEsperaMsForTesting(0, 0);
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.nome = QStringLiteral("Mercado Exemplo");
        empresa.razaoSocial = QStringLiteral("Mercado Exemplo Ltda");
        empresa.cpfCnpj = kCnpj;
        empresa.email = QStringLiteral("contato@mercadoexemplo.com.br");
        dadosEmpresa->saveOrUpdate(empresa);
        // Has no WHERE, so it touches each row of `app_config`. The value matches what the
        // `serialHardware` dependency returns, which makes this machine the one on record.
        db()->execute("UPDATE app_config SET serial_hardware = 'hw-serial'");
        // Comes last so that `estado` and the API client start from the row as stored, with the
        // company and serial already in place.
        publicar(*service->get());
    }
    void TearDown() override {
        // The API client's state and token are static and would outlive the test, so they are
        // cleared here for the next one.
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        AppDatabaseTest::TearDown();
    }

    // What the application's store would tell the cloud client of the row.
    void publicar(const BaseCentralizadaDto& record) {
        // `estado` is replaced before the hook runs, so a hook sees the new record there, while
        // the API client still has the previous state until the call below.
        estado = record;
        if (aoPublicar) aoPublicar(record);
        // Anything but the cloud counts as local network, so `redeLocalComReplicacao` does too.
        // The address is fixed to loopback, where the local double listens, whatever
        // `ipServidorLocal` the record holds.
        BaseCentralizadaApi::setEstado({.redeLocal = record.ambienteServidorCloud != EnumAmbienteServidorCloud::nuvem,
                                        .ipServidorLocal = QStringLiteral("127.0.0.1"),
                                        .idDispositivo = record.idDispositivo,
                                        .cpfCnpjEmpresa = kCnpj});
    }

    // Runs while the fixture's members are still being initialised. The services are handed over
    // as they are then, but the lambdas read the fixture when called, so a test can still change
    // `entidadesSemServico`, `deviceInfo` or the hooks after construction.
    BaseCentralizadaService::Dependencias dependencias() {
        return {.appConfig = appConfig,
                .catalogo = catalogo,
                .dadosEmpresa = dadosEmpresa,
                .dispositivos = dispositivos,
                .caixas = caixas,
                .motor = [this] { return motor(); },
                .entidadesSemServico = [this] { return entidadesSemServico; },
                .serialHardware = [] { return QStringLiteral("hw-serial"); },
                .deviceInfo = [this] { return deviceInfo; },
                .registroAtualizado = [this](const BaseCentralizadaDto& record) { publicar(record); },
                .estadoAtual = [this] { return estado; },
                .iniciarCiclo =
                    [this] {
                        // Counted before the hook, which therefore sees the number with this start
                        // included.
                        ++ciclosIniciados;
                        if (aoIniciarCiclo) aoIniciarCiclo();
                    },
                .pararCiclo = [this] { ++ciclosParados; },
                .novoProgresso = {},
                .fila = {}};
    }

    // The sync engine over the test's services, built when a load first needs it (the tests set
    // their services first).
    SincronizacaoService* motor() {
        // The first call fixes the engine's services: entries added to `sincServices` afterwards
        // do not reach it. Later calls return the same engine, which the fixture owns.
        if (!motor_) {
            SincronizacaoService::Dependencias deps;
            deps.baseCentralizadaRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
            deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
            deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
            deps.sincServices = sincServices;
            deps.baseCentralizada = &motorBase_;
            deps.sincInfo = &motorProgresso_;
            motor_ = std::make_unique<SincronizacaoService>(std::move(deps));
        }
        return motor_.get();
    }

    // Waits (on the wall clock, for a request the service sent on a thread of its own) until
    // `path` was asked `times` times on `server`'s requests.
    static bool chegou(const std::function<int()>& quantas, int times) {
        // Polls every 5 ms for up to 10 seconds. The sleep runs no event loop, so the awaited
        // request must come from another thread. The count is taken once more at the end, which
        // makes a timeout return false.
        QElapsedTimer timer;
        timer.start();
        while (quantas() < times && timer.elapsed() < 10000) QThread::msleep(5);
        return quantas() >= times;
    }

    // Declared before `base`, which is built on this server and its address, and so destroyed
    // after it.
    OskelApiServer cloud;
    LoopbackHttpServer local;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable url{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{BaseCentralizadaApi::kKeySetting};
    ScopedEnvironmentVariable port{BaseCentralizadaApi::kPortaServidorLocalSetting};

    std::shared_ptr<DadosEmpresaService> dadosEmpresa =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    std::shared_ptr<AppConfigService> appConfig = std::make_shared<AppConfigService>(
        std::make_shared<AppConfigRepositoryLocal>(), std::make_shared<DadosEmpresaRepositoryLocal>(),
        std::make_shared<AppConfigDefaultUfRepositoryLocal>());
    std::shared_ptr<ConfiguracaoCatalogoService> catalogo =
        std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    std::shared_ptr<DispositivoClienteService> dispositivos =
        std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
    std::shared_ptr<FechamentoCaixaRepositoryLocal> caixas = std::make_shared<FechamentoCaixaRepositoryLocal>();
    QList<std::shared_ptr<ISincService>> sincServices;
    // The engine holds plain pointers to this store and the next one; standing before `motor_`,
    // they are destroyed after it.
    BaseCentralizadaStore motorBase_;
    SincronizacaoStore motorProgresso_;
    std::unique_ptr<SincronizacaoService> motor_;
    QStringList entidadesSemServico;
    nlohmann::ordered_json deviceInfo{{"accessFrom", "CAIXA-01"},
                                      {"manufacturer", "Fabricante"},
                                      {"operationalSystem", "Linux"},
                                      {"operationalSystemVersion", "Debian 12"},
                                      {"serial", "serial-instalacao-a"}};
    BaseCentralizadaDto estado;
    // Hears each row the service stores, on the service's thread, as the application does (a
    // test that shows the application's state follows the load with it).
    std::function<void(const BaseCentralizadaDto&)> aoPublicar;
    int ciclosIniciados = 0;
    // Runs as the cycle starts, once the activation or its initial load has ended.
    std::function<void()> aoIniciarCiclo;
    int ciclosParados = 0;
    // Stays last: its initialiser calls `dependencias()`, which needs the services above already
    // built. Being last, it is also the first member released.
    std::shared_ptr<BaseCentralizadaService> service =
        std::make_shared<BaseCentralizadaService>(std::make_shared<BaseCentralizadaRepositoryLocal>(), dependencias());
};
