#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/login/controllers/login_controller.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/encrypt.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

// The running root module over a database file whose centralised base is active (its initial
// load done on an earlier version, the device's one-time registration not yet), against the
// centralised base's double; the operator logs in and out through the login page's controller.
class SincronizacaoNoLoginTest : public WorkingFolderTest {
protected:
    inline static const QString kCnpj = QStringLiteral("11222333000181");

    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        base.registerCompany(kCnpj, true);
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        // The company as the device held it before sync was switched on.
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.nome = QStringLiteral("Mercado Exemplo");
        empresa.cpfCnpj = kCnpj;
        empresa.email = QStringLiteral("contato@mercadoexemplo.com.br");
        DadosEmpresaService(std::make_shared<DadosEmpresaRepositoryLocal>()).saveOrUpdate(empresa);
        if (comOperadores()) operador = OperadorService(std::make_shared<OperadorRepositoryLocal>()).saveOrUpdate([] {
            OperadorDto o = OperadorDto::novo();
            o.nome = QStringLiteral("Ana");
            o.login = QStringLiteral("ana");
            o.senha = OperadorSenha::armazenada(QStringLiteral("1"));
            o.funcao = EnumFuncaoOperador::admin;
            return o;
        }());
        if (baseAtiva()) {
            SQFLiteHelper().getDb()->execute(
                QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_empresa = ?, id_usuario = ?"),
                {QString::fromLatin1(FakeCentralizedBase::kIdEmpresa), QString::fromLatin1(FakeCentralizedBase::kIdUsuario)});
        }
        Modular::instance().start(root);
        Injector& injector = Modular::instance().injector();
        app = injector.get<AppController>();
        engine = injector.get<SincronizacaoService>();
        // The window's start-up: the state loads on the event loop before the first page opens.
        app->load();
        QCoreApplication::processEvents();
        login = std::make_unique<LoginController>(std::make_shared<LoginService>(), injector.get<IOperadorService>(),
                                                  injector.get<IAppConfigService>(), *app, nullptr, QString());
    }
    void TearDown() override {
        // The cycle stops before the module goes: a page of the home screen keeps the
        // application controller alive past the module's end, and with it its registered state.
        app->pararSincronizacao();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        login.reset();
        engine.reset();
        app.reset();
        Modular::instance().stop();
        BaseCentralizadaState::setStore(nullptr);
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }

    virtual bool baseAtiva() const { return true; }
    virtual bool comOperadores() const { return true; }

    // The login page opened, as at every start and after every logout.
    void abrirLogin() { login->load(); }
    // A login, waiting for the sync's start it sets off on a worker.
    void entrar() {
        QSignalSpy concluida(app.get(), &AppController::verificacaoSincronizacaoConcluida);
        login->setLogin(QStringLiteral("ana"));
        login->setSenha(QStringLiteral("1"));
        login->realizarLogin();
        ASSERT_TRUE(concluida.count() > 0 || concluida.wait(20000));
    }

    bool migracaoSerialRealizada() { return Modular::instance().injector().get<AppConfigService>()->get()->migracaoSerialRealizada; }
    qsizetype registrosDeDispositivo() {
        qsizetype n = 0;
        for (const LoopbackRequest& request : base.requestsTo())
            if (request.method == QLatin1String("POST") && request.captures.value(0) == QLatin1String("dispositivos")) ++n;
        return n;
    }

    OskelApiServer cloud;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable url{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{BaseCentralizadaApi::kKeySetting};
    std::shared_ptr<AppModule> root = std::make_shared<AppModule>();
    std::shared_ptr<AppController> app;
    std::shared_ptr<SincronizacaoService> engine;
    OperadorDto operador;
    std::unique_ptr<LoginController> login;
    std::unique_ptr<MainWindow> window;
};

// The cycle never runs behind the login screen: start-up leaves it stopped, a login starts it
// through the centralised-base service (whose first start registers this device on the server
// once and records that, opening no cash register), and opening the login page again stops it.
TEST_F(SincronizacaoNoLoginTest, TheCycleRunsFromALoginUntilTheLoginScreenOpensAgainAndTheDeviceIsRegisteredOnce) {
    EXPECT_FALSE(engine->sincronizacaoAtiva()) << "running from start-up";
    abrirLogin();
    EXPECT_FALSE(engine->sincronizacaoAtiva()) << "running on the login screen";
    EXPECT_FALSE(migracaoSerialRealizada());

    entrar();
    EXPECT_TRUE(engine->sincronizacaoAtiva());
    EXPECT_TRUE(migracaoSerialRealizada());
    EXPECT_EQ(registrosDeDispositivo(), 1);
    const BaseCentralizadaDto row = *Modular::instance().injector().get<BaseCentralizadaService>()->get();
    EXPECT_NE(row.idDispositivo, BaseCentralizadaDto::kIdDispositivoZero);
    EXPECT_EQ(app->baseCentralizada().idDispositivo(), row.idDispositivo) << "the store follows the registered row";
    const auto db = SQFLiteHelper().getDb();
    EXPECT_EQ(db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM dispositivo_cliente WHERE id_dispositivo = ?"),
                           {row.idDispositivo}).first().first().toInt(), 1);
    EXPECT_EQ(db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM fechamento_caixa WHERE id_dispositivo = ? AND "
                                          "data_fechamento IS NULL"),
                           {row.idDispositivo}).first().first().toInt(), 0)
        << "a register opens only through its opening screen, with its opening amount";

    abrirLogin();
    EXPECT_FALSE(engine->sincronizacaoAtiva()) << "running on the login screen after a logout";

    // Later logins only start the cycle again.
    entrar();
    EXPECT_TRUE(engine->sincronizacaoAtiva());
    EXPECT_EQ(registrosDeDispositivo(), 1);
}

class SincronizacaoInativaNoLoginTest : public SincronizacaoNoLoginTest {
protected:
    bool baseAtiva() const override { return false; }
};

TEST_F(SincronizacaoInativaNoLoginTest, ALoginWithTheBaseInactiveLeavesTheCycleStoppedAndTheDeviceUnregistered) {
    abrirLogin();
    entrar();
    EXPECT_FALSE(engine->sincronizacaoAtiva());
    EXPECT_FALSE(migracaoSerialRealizada());
    EXPECT_EQ(registrosDeDispositivo(), 0);
}

// The login page opening while a start is still on its worker (a quick logout) wins: the
// cycle ends stopped.
TEST_F(SincronizacaoNoLoginTest, AStopAskedWhileTheStartRunsLeavesTheCycleStopped) {
    QSignalSpy concluida(app.get(), &AppController::verificacaoSincronizacaoConcluida);
    // The worker's start waits for this thread before it touches the cycle, so the stop lands
    // first.
    app->verificarServicoSincronizacao();
    app->pararSincronizacao();
    ASSERT_TRUE(concluida.wait(20000));
    EXPECT_FALSE(engine->sincronizacaoAtiva());
}

// A logout and a new login while the first login's start is still on its worker: the second
// login wants the cycle, whether the stop came before or after the first start set it going.
TEST_F(SincronizacaoNoLoginTest, ALoginAfterAStopAskedWhileTheStartRunsLeavesTheCycleRunning) {
    QSignalSpy concluida(app.get(), &AppController::verificacaoSincronizacaoConcluida);
    app->verificarServicoSincronizacao();
    app->pararSincronizacao();
    app->verificarServicoSincronizacao();
    ASSERT_TRUE(concluida.wait(20000));
    EXPECT_TRUE(engine->sincronizacaoAtiva());
    EXPECT_EQ(registrosDeDispositivo(), 1);
}

// A shop without operators never sees the login page: its home screen starts the cycle, and a
// return to it finds the cycle running and leaves it so.
class SincronizacaoSemOperadoresTest : public SincronizacaoNoLoginTest {
protected:
    bool comOperadores() const override { return false; }
};

TEST_F(SincronizacaoSemOperadoresTest, TheHomeScreenStartsTheCycleWhenNobodyLogsIn) {
    QSignalSpy concluida(app.get(), &AppController::verificacaoSincronizacaoConcluida);
    window = std::make_unique<MainWindow>();
    Navigator::instance().setMainWindow(window.get());
    ScreenTest::showAt(window.get());
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    ASSERT_TRUE(concluida.count() > 0 || concluida.wait(20000));
    EXPECT_TRUE(engine->sincronizacaoAtiva());
    EXPECT_TRUE(migracaoSerialRealizada());
    EXPECT_EQ(registrosDeDispositivo(), 1);
}

}  // namespace
