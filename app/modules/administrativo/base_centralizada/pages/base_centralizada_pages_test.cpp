#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <utility>
#include <vector>

#include "app/modules/administrativo/base_centralizada/components/informar_ip_servidor_widget.h"
#include "app/modules/administrativo/base_centralizada/components/status_sincronizacao_cloud.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/modules/administrativo/base_centralizada/controllers/sincronizacao_base_centralizada_controller.h"
#include "app/modules/administrativo/base_centralizada/pages/ambiente_servidor_cloud_page.h"
#include "app/modules/administrativo/base_centralizada/pages/sincronizacao_base_centralizada_page.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/modules/administrativo/base_centralizada/testdata/base_centralizada_fixture.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/leitura_retida.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/screen_testing.h"

namespace base_centralizada_pages_test {

// The withdrawals' download losing its connection.
struct SangriaSemConexao : SangriaSincDeTeste {
    void buscarCargaInicial(LoadingDialogController&) override { throw AppException(QStringLiteral("Conexão perdida.")); }
};

// Counts every time "Carga inicial interrompida" shows while it lives, whichever way it came.
struct ExibicoesDaEscolha : QObject {
    ExibicoesDaEscolha() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Show && alvo->objectName() == QStringLiteral("CancelarSincronizacaoDialog")) ++vezes;
        return false;
    }
    int vezes = 0;
};

class AmbienteServidorPageTest : public BaseCentralizadaServiceTest {
protected:
    void SetUp() override {
        BaseCentralizadaServiceTest::SetUp();
        // The application's look, so that the pictures show the dialogs as the shop sees them.
        AppTheme().apply(*qApp);
    }
    // The application controller over the test's database, reading its operators too, so it
    // knows when somebody has to log in.
    static std::shared_ptr<AppController> appComOperadores() {
        AppController::Services servicos = localAppControllerServices();
        servicos.operador = std::make_shared<OperadorService>(std::make_shared<OperadorRepositoryLocal>());
        return appSobre(std::move(servicos));
    }
    // The application controller over `servicos`, the test's database's unless given, with the
    // company's record read so that the device information carries its CNPJ.
    static std::shared_ptr<AppController> appSobre(AppController::Services servicos = localAppControllerServices()) {
        auto app = std::make_shared<AppController>(std::move(servicos));
        app->carregarDadosEmpresa();
        return app;
    }
    // The sync screen's controller over the test's services and `app`, which the fixture keeps
    // until it goes: when a failed assertion ends the test mid-flow, the screen's worker still
    // steps onto the application's state until the fixture's TearDown has let it end.
    std::shared_ptr<SincronizacaoBaseCentralizadaController> controllerDaTela(std::shared_ptr<AppController> app) {
        aplicacoesDasTelas_.push_back(app);
        return std::make_shared<SincronizacaoBaseCentralizadaController>(service, dispositivos, *app, catalogo);
    }
    void cadastrarOperador() {
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('ana', 'Ana', 'ana', 'x', 0)");
    }
    // A download of the company's data that the sync services in `sincServices` break off: the
    // row keeps the load marked begun, as a device that lost its connection finds it.
    void interromperDownload() {
        base.registerCompany(kCnpj, true);
        LoadingDialogController carregando(QStringLiteral("Ativando sincronização com a nuvem..."));
        const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);
        EXPECT_THROW(service->realizarSincronizacaoInicial(carregando, cadastro), AppException);
        ASSERT_TRUE(service->get()->sincronizando);
    }
    // The sync screen's controller, and the application it needs, after a download the
    // connection broke off.
    struct TelaDaCargaInterrompida {
        std::shared_ptr<AppController> app;
        std::shared_ptr<SincronizacaoBaseCentralizadaController> controller;
    };
    void abrirSobreCargaInterrompida(TelaDaCargaInterrompida& tela) {
        sincServices = {std::make_shared<SangriaSemConexao>()};
        ASSERT_NO_FATAL_FAILURE(interromperDownload());
        tela.app = appSobre();
        tela.app->atualizarInstanciaBaseCentralizada(*service->get());
        tela.controller = controllerDaTela(tela.app);
    }
    std::unique_ptr<BaseCentralizadaStore> aplicacao = BaseCentralizadaFactory::newStore();

private:
    std::vector<std::shared_ptr<AppController>> aplicacoesDasTelas_;
};

TEST_F(AmbienteServidorPageTest, TheLocalServersAddressIsTestedAndShowsConnectedForFiveSeconds) {
    const std::pair<const char*, QSize> tamanhos[] = {
        {"1366x768", QSize(1366, 768)}, {"1024x768", QSize(1024, 768)}, {"768x1366", QSize(768, 1366)}};
    for (const auto& [nome, tamanho] : tamanhos) {
        ManualClock clock;
        auto controller = std::make_shared<AmbienteServidorCloudController>(service, *aplicacao);
        auto page = std::make_unique<AmbienteServidorCloudPage>(controller);
        ScreenTest::showAt(page.get(), tamanho);
        ASSERT_TRUE(ScreenTest::waitFor([&page] { return showsItsFields(page.get()); }));

        // With the cloud chosen the address is neither asked for nor testable.
        auto* ip = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm ip servidor"));
        ASSERT_TRUE(ip);
        EXPECT_FALSE(ip->isEnabled());
        EXPECT_FALSE(ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"))->isEnabled());

        ScreenTest::click(ScreenTest::find(QStringLiteral("Radio Rede local")));
        EXPECT_EQ(controller->store().ambienteServidorCloud(), EnumAmbienteServidorCloud::redeLocalComReplicacao);
        EXPECT_TRUE(controller->alterado);
        ip = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm ip servidor"));
        ASSERT_TRUE(ip && ip->isEnabled());
        ScreenTest::type(ip, QStringLiteral("127.0.0.1"));
        auto* testar = ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"));
        ASSERT_TRUE(testar && testar->isEnabled());
        ScreenTest::click(testar);
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            auto* b = ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"));
            return b && b->text() == QStringLiteral("Conectado!");
        }));
        ScreenTest::saveScreenshot(QStringLiteral("ambiente_servidor_conectado_") + QString::fromLatin1(nome));
        clock.advance(5000);
        EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"))->text(), QStringLiteral("Testar conexão"));
        EXPECT_EQ(controller->store().ipServidorLocal(), QStringLiteral("127.0.0.1"));
        // The application's own state is untouched until a save.
        EXPECT_TRUE(aplicacao->ipServidorLocal().isEmpty());
    }
}

TEST_F(AmbienteServidorPageTest, TheFirstDeviceSwitchesSyncOnBySendingItsDataAndSeesItEnabled) {
    // The switching on logs the operator out; the login follows the success dialog.
    cadastrarOperador();
    auto app = appComOperadores();
    app->setOperador(OperadorService(std::make_shared<OperadorRepositoryLocal>()).getAll().first());
    auto controller = controllerDaTela(app);
    bool sucesso = false;
    int loginsPedidos = 0;
    bool loginDepoisDoSucesso = false;
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [&] {
        ++loginsPedidos;
        loginDepoisDoSucesso = sucesso;
    });
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"));
    ASSERT_TRUE(chave);
    EXPECT_FALSE(chave->isChecked());

    // A company the server does not know yet: this device sends the shop's data.
    bool perguntouEnviar = false;
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget*) {
        perguntouEnviar = true;
        ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_enviar_dados"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ENVIAR")));
    });
    ScreenTest::whenShown(QStringLiteral("dialog carga inicial concluida"), [&](QWidget*) {
        sucesso = true;
        ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_habilitada_com_sucesso"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok dialog carga inicial concluida")));
    });
    ScreenTest::click(chave);
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_TRUE(perguntouEnviar);
    EXPECT_TRUE(sucesso);

    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(base.requestsTo("empresas/carga-inicial/" + row.idEmpresa + "/concluir").size(), 1);
    EXPECT_TRUE(app->baseCentralizada().ativada());
    auto* ligada = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"),
                                                    [](QCheckBox* c) { return c->isChecked(); });
    ASSERT_TRUE(ligada);
    auto* descricao = ScreenTest::find<QLabel>(QStringLiteral("Status descricao"));
    ASSERT_TRUE(descricao);
    EXPECT_EQ(descricao->text(), QStringLiteral("Habilitada"));
    ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_habilitada"));
    EXPECT_FALSE(app->operador().has_value());
    EXPECT_EQ(loginsPedidos, 1);
    EXPECT_TRUE(loginDepoisDoSucesso);
}

// A working copy loaded while its screen shows it (onboarding loads the application's state into
// the environment's controller): the screen follows the load. The load had put a new store in
// the old one's place, and the screen was still tied to the old one.
TEST_F(AmbienteServidorPageTest, TheEnvironmentScreenFollowsALoadOfItsWorkingCopy) {
    auto controller = std::make_shared<AmbienteServidorCloudController>(service, *aplicacao);
    auto page = std::make_unique<AmbienteServidorCloudPage>(controller);
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    ASSERT_TRUE(ScreenTest::waitFor([&page] { return showsItsFields(page.get()); }));
    ASSERT_TRUE(ScreenTest::find<QRadioButton>(QStringLiteral("Radio Nuvem"))->isChecked());

    const std::unique_ptr<BaseCentralizadaStore> carregado = BaseCentralizadaFactory::newStore();
    carregado->setAmbienteServidorCloud(EnumAmbienteServidorCloud::redeLocalComReplicacao);
    carregado->setIpServidorLocal(QStringLiteral("192.168.0.10"));
    controller->load(*carregado);
    ASSERT_TRUE(ScreenTest::settle());

    EXPECT_TRUE(ScreenTest::find<QRadioButton>(QStringLiteral("Radio Rede local"))->isChecked());
    EXPECT_FALSE(ScreenTest::find<QRadioButton>(QStringLiteral("Radio Nuvem"))->isChecked());
    auto* ip = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm ip servidor"));
    ASSERT_TRUE(ip);
    EXPECT_EQ(ip->text(), QStringLiteral("192.168.0.10"));
    EXPECT_TRUE(ip->isEnabled());
}

// The sync screen left open after "Habilitar": the sync cycle's first run, on a worker 20 seconds
// on, changes the status under it, and the screen follows with the device's name. Built by GCC
// 12, the screen's own flows released their controller once too often, and the status change
// reached a controller already gone.
TEST_F(AmbienteServidorPageTest, TheSyncScreenLeftOpenFollowsTheFirstCycleAfterSwitchingOn) {
    ManualClock relogio;
    auto app = appSobre();
    aoPublicar = [vivo = std::weak_ptr<AppController>(app)](const BaseCentralizadaDto& record) {
        if (const std::shared_ptr<AppController> a = vivo.lock())
            OffUiThread::runOnThreadOf(a.get(), [&] { a->atualizarInstanciaBaseCentralizada(record); });
    };
    // The application's sync engine, on its own state, started as the shell starts it.
    SincronizacaoService::Dependencias deps;
    deps.baseCentralizadaRepository = std::make_shared<BaseCentralizadaRepositoryLocal>();
    deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
    deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
    deps.baseCentralizada = &app->baseCentralizada();
    deps.sincInfo = &app->sincInfo();
    SincronizacaoService motorDoApp(std::move(deps));
    aoIniciarCiclo = [&motorDoApp] { OffUiThread::runOnThreadOf(&motorDoApp, [&motorDoApp] { motorDoApp.start_sync(); }); };
    auto controller = controllerDaTela(app);
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [] {});
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"));
    ASSERT_TRUE(chave);
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ENVIAR")));
    });
    ScreenTest::whenShown(QStringLiteral("dialog carga inicial concluida"), [](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok dialog carga inicial concluida")));
    });
    ScreenTest::click(chave);
    ASSERT_TRUE(ScreenTest::settle(30000));
    ASSERT_EQ(ciclosIniciados, 1);

    int mudancasDeStatus = 0;
    QObject::connect(&app->baseCentralizada(), &BaseCentralizadaStore::statusChanged, page.get(),
                     [&mudancasDeStatus] { ++mudancasDeStatus; });
    QSignalSpy ciclos(&motorDoApp, &SincronizacaoService::cicloConcluido);
    relogio.advance(SincronizacaoService::kIntervaloMs);
    ASSERT_TRUE(ciclos.wait(20000));
    ASSERT_TRUE(ScreenTest::settle(30000));
    motorDoApp.stop_sync();

    EXPECT_GT(mudancasDeStatus, 0);
    const BaseCentralizadaDto row = *service->get();
    const std::optional<DispositivoClienteDto> dispositivo = dispositivos->getByIdDispositivo(row.idDispositivo);
    ASSERT_TRUE(dispositivo && dispositivo->nome && !dispositivo->nome->isEmpty());
    auto* nome = ScreenTest::find<QLabel>(QStringLiteral("Identificação subtitulo"));
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->text(), *dispositivo->nome);
    auto* descricao = ScreenTest::find<QLabel>(QStringLiteral("Status descricao"));
    ASSERT_TRUE(descricao);
    EXPECT_EQ(descricao->text(), QStringLiteral("Habilitada")) << app->baseCentralizada().mensagemErro().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_aberta_apos_o_primeiro_ciclo"));
}

// A second device of a company whose data is in the cloud: "BAIXAR" replaces this device's
// rows with the cloud's and switches sync on.
TEST_F(AmbienteServidorPageTest, ALaterDeviceSwitchesSyncOnByDownloadingTheCompanysData) {
    sincServices = {std::make_shared<SangriaSincDeTeste>()};
    base.registerCompany(kCnpj, true);
    base.script("GET", "sangrias/count", {LoopbackResponse::of(200, R"({"value":1})")});
    base.script("GET", "sangrias/carga-inicial-cursor/1000/limit",
                {LoopbackResponse::of(200, R"([{"id":"da-nuvem","dataHoraCriado":"2026-01-02T10:00:00.000",)"
                                           R"("dataHoraDeletado":null,"dataHoraUltimaAlteracao":"2026-01-02T10:00:00.000",)"
                                           R"("idDispositivo":"outro","valor":-5.0,"idOperador":null}])")});
    db()->execute("INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES ('so-aqui', -1, 'este')");
    // The shop's operators come with the download (the device's own rows go first); nobody is
    // logged in on this device.
    aoIniciarCiclo = [this] { cadastrarOperador(); };
    auto app = appComOperadores();
    auto controller = controllerDaTela(app);
    int loginsPedidos = 0;
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [&loginsPedidos] { ++loginsPedidos; });
    ScreenTest::showAt(page.get(), QSize(1366, 768));
    auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"));
    ASSERT_TRUE(chave);

    bool perguntouBaixar = false;
    ScreenTest::whenShown(QStringLiteral("WarningDialog"), [&](QWidget*) {
        perguntouBaixar = true;
        ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_baixar_dados"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("BAIXAR")));
    });
    ScreenTest::click(chave);
    const bool assentou = ScreenTest::settle(30000);
    ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_baixada"));
    ASSERT_TRUE(assentou);
    EXPECT_TRUE(perguntouBaixar);

    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(db()->rawQuery("SELECT id_sangria FROM sangria").value(0).value("id_sangria"), "da-nuvem");
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM sangria").first().first().toInt(), 1);
    EXPECT_EQ(ciclosIniciados, 1);
    EXPECT_EQ(loginsPedidos, 1) << "every other screen would refuse a device with operators and nobody logged in";
}

// A download the base breaks off is told at once on the page, with its retry, not only when the
// operator tries to leave (the switch read off with nothing said); while the retried download
// runs, the card tells of the data coming down, and "Habilitada" only once it is done.
TEST_F(AmbienteServidorPageTest, ABrokenOffDownloadOffersItsRetryAtOnceAndTheCardFollowsTheLoad) {
    sincServices = {std::make_shared<SangriaSincDeTeste>()};
    base.registerCompany(kCnpj, true);
    LeituraRetida paginaRetida;
    std::atomic<bool> paginaPedida{false};
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.serveEntity(QStringLiteral("sangrias"), QStringLiteral("Sangria"));
        s.put(QStringLiteral("sangrias"),
              nlohmann::ordered_json::parse(R"({"id":"da-nuvem","dataHoraCriado":"2026-01-02T10:00:00.000",)"
                                            R"("dataHoraDeletado":null,"dataHoraUltimaAlteracao":"2026-01-02T10:00:00.000",)"
                                            R"("idDispositivo":"outro","valor":-5.0,"idOperador":null})"));
        // The first attempt's page is refused; the retry's is held until the card was seen.
        s.failInitialPages(1);
        s.setOnInitialPage([&] {
            paginaPedida = true;
            paginaRetida.ler(true, [] { return 0; });
        });
    });
    struct Soltar {
        LeituraRetida& retida;
        FakeCentralizedBase& base;
        ~Soltar() {
            retida.soltar();
            base.withStore([](FakeCentralizedBaseStore& s) { s.setOnInitialPage({}); });
        }
    } soltar{paginaRetida, base};
    auto app = appComOperadores();
    // The application's state follows every row the load stores, as the shell binds it.
    aoPublicar = [vivo = std::weak_ptr<AppController>(app)](const BaseCentralizadaDto& record) {
        if (const std::shared_ptr<AppController> a = vivo.lock())
            OffUiThread::runOnThreadOf(a.get(), [&] { a->atualizarInstanciaBaseCentralizada(record); });
    };
    auto controller = controllerDaTela(app);
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [] {});
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"));
    ASSERT_TRUE(chave);

    ScreenTest::whenShown(QStringLiteral("WarningDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("BAIXAR")));
    });
    QString falha;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&falha](QWidget*) {
        falha = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(chave);
    // Offered without leaving the page.
    bool ofereceu = false;
    ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [&ofereceu](QWidget*) {
        ofereceu = true;
        ScreenTest::saveScreenshot(QStringLiteral("carga_inicial_interrompida_na_tela"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("tentarNovamente")));
    }, 30000);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return paginaPedida.load(); }, 30000)) << "no retry was offered";
    EXPECT_TRUE(ofereceu);
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Houve um erro durante a sincronização.\nErro: "))) << falha.toStdString();
    EXPECT_TRUE(service->get()->sincronizando);

    const auto cardDiz = [](const QString& descricao, const QString& linha) {
        auto* d = ScreenTest::find<QLabel>(QStringLiteral("Status descricao"));
        auto* l = ScreenTest::find<QLabel>(QStringLiteral("Status linha 1"));
        return d && d->text() == descricao && (linha.isEmpty() || (l && l->text() == linha));
    };
    EXPECT_TRUE(ScreenTest::waitFor([&] { return cardDiz(QStringLiteral("Sincronizando"), QStringLiteral("Baixando dados")); }))
        << ScreenTest::find<QLabel>(QStringLiteral("Status descricao"))->text().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_baixando_dados"));
    paginaRetida.soltar();
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_TRUE(cardDiz(QStringLiteral("Habilitada"), QString()));
    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(db()->rawQuery("SELECT id_sangria FROM sangria").value(0).value("id_sangria"), "da-nuvem");
}

// Leaving the page while a load is unfinished asks what to do; "ABORTAR" gives the load up:
// the database goes back to its restore point and sync stays off.
TEST_F(AmbienteServidorPageTest, LeavingAnInterruptedLoadOffersToAbortItAndAbortingRestoresTheDatabase) {
    sincServices = {std::make_shared<SangriaSemConexao>()};
    db()->execute("INSERT INTO sangria (id_sangria, valor, id_dispositivo) VALUES ('so-aqui', -1, 'este')");
    ASSERT_NO_FATAL_FAILURE(interromperDownload());
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM sangria").first().first().toInt(), 0);

    auto app = appSobre();
    app->atualizarInstanciaBaseCentralizada(*service->get());
    auto controller = controllerDaTela(app);
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller);
    ScreenTest::showAt(page.get(), QSize(768, 1366));
    // Offered as the page shows; put away (a tap outside), it comes again on leaving.
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("CancelarSincronizacaoDialog")));
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::settle(30000));
    ASSERT_TRUE(ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao")));

    bool perguntou = false;
    ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [&](QWidget*) {
        perguntou = true;
        ScreenTest::saveScreenshot(QStringLiteral("carga_inicial_interrompida"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("abortar")));
    });
    PopScopeWidget::notifyPopInvoked(page.get(), false);
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_TRUE(perguntou);

    const BaseCentralizadaDto row = *service->get();
    EXPECT_FALSE(row.ativada || row.sincronizando);
    EXPECT_EQ(db()->rawQuery("SELECT id_sangria FROM sangria").value(0).value("id_sangria"), "so-aqui");
    EXPECT_EQ(db()->rawQuery("PRAGMA integrity_check").first().first().toString(), "ok");
}

// A leave attempt taken in the turn the screen shows its content, before the screen has offered
// the interrupted load's choice by itself, opens that choice once: a second one opened over the
// first, and the leave that followed "ABORTAR" closed it instead of the screen.
TEST_F(AmbienteServidorPageTest, ALeaveAttemptAsTheScreenShowsOpensTheInterruptedLoadsChoiceOnce) {
    TelaDaCargaInterrompida tela;
    ASSERT_NO_FATAL_FAILURE(abrirSobreCargaInterrompida(tela));
    ExibicoesDaEscolha escolhas;
    // Queued as the loading indicator goes, so it reaches the screen before the end of its load.
    std::unique_ptr<SincronizacaoBaseCentralizadaPage> page;
    bool tentouSair = false;
    QObject::connect(tela.controller.get(), &SincronizacaoBaseCentralizadaController::changed, tela.controller.get(),
                     [&] {
                         if (tela.controller->isLoading() || std::exchange(tentouSair, true)) return;
                         QMetaObject::invokeMethod(
                             qApp, [&page] { PopScopeWidget::notifyPopInvoked(page.get(), false); },
                             Qt::QueuedConnection);
                     });
    page = std::make_unique<SincronizacaoBaseCentralizadaPage>(tela.controller);
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("abortar")));
    });
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_TRUE(tentouSair);
    EXPECT_EQ(escolhas.vezes, 1);
    EXPECT_FALSE(service->get()->sincronizando);
}

// A retry that breaks off again is told, and then the choice comes back (it stays the way on
// until the load is whole or given up): "ABORTAR" there gives the load up.
TEST_F(AmbienteServidorPageTest, ARetryThatBreaksOffAgainOffersTheChoiceAgain) {
    TelaDaCargaInterrompida tela;
    ASSERT_NO_FATAL_FAILURE(abrirSobreCargaInterrompida(tela));
    ExibicoesDaEscolha escolhas;
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(tela.controller);
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    QString falha;
    ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [&falha](QWidget*) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&falha](QWidget*) {
            falha = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [](QWidget*) {
                ScreenTest::click(ScreenTest::find(QStringLiteral("abortar")));
            });
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        }, 30000);
        ScreenTest::click(ScreenTest::find(QStringLiteral("tentarNovamente")));
    });
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_EQ(escolhas.vezes, 2);
    EXPECT_EQ(falha, QStringLiteral("Houve um erro durante a sincronização.\nErro: Conexão perdida."));
    EXPECT_FALSE(service->get()->sincronizando);
}

// "TENTAR NOVAMENTE" on an interrupted load finishes it; a device that then has the shop's
// operators and nobody logged in is led to the login, as after the switch (every other screen
// refused it: "É necessário fazer login para acessar esta tela.").
TEST_F(AmbienteServidorPageTest, ARetriedLoadThatBringsOperatorsLeadsToTheLogin) {
    struct FalhaUmaVez : SangriaSincDeTeste {
        bool falhou = false;
        void buscarCargaInicial(LoadingDialogController& loading) override {
            if (!std::exchange(falhou, true)) throw AppException(QStringLiteral("Conexão perdida."));
            SangriaSincDeTeste::buscarCargaInicial(loading);
        }
    };
    sincServices = {std::make_shared<FalhaUmaVez>()};
    base.script("GET", "sangrias/count", {LoopbackResponse::of(200, R"({"value":0})")});
    ASSERT_NO_FATAL_FAILURE(interromperDownload());
    cadastrarOperador();

    auto app = appComOperadores();
    app->atualizarInstanciaBaseCentralizada(*service->get());
    auto controller = controllerDaTela(app);
    int loginsPedidos = 0;
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [&loginsPedidos] { ++loginsPedidos; });
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    // Offered as the page shows, without leaving it.
    ScreenTest::whenShown(QStringLiteral("CancelarSincronizacaoDialog"), [&](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("tentarNovamente")));
    });
    ASSERT_TRUE(ScreenTest::settle(30000));

    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(loginsPedidos, 1);
}

// Onboarding's "Configuração do servidor": "PULAR" asks first; "CANCELAR" keeps the question
// open, "PULAR" in the question skips it and answers that no address was stored.
TEST_F(AmbienteServidorPageTest, SkippingTheLocalServersAddressIsConfirmedFirst) {
    QWidget janela;
    ScreenTest::showAt(&janela, QSize(1024, 768));
    auto controller = std::make_shared<AmbienteServidorCloudController>(service, *aplicacao);
    QStringList respostas{QStringLiteral("CANCELAR"), QStringLiteral("PULAR")};
    int perguntas = 0;
    std::function<void()> pular = [&] {
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn pular config ambiente servidor")));
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget*) {
            ++perguntas;
            if (perguntas == 1) ScreenTest::saveScreenshot(QStringLiteral("configuracao_servidor_pular"));
            // The question's "PULAR" carries its own key.
            const QString resposta = respostas.takeFirst();
            QWidget* botao = resposta == QStringLiteral("PULAR")
                                 ? ScreenTest::find(QStringLiteral("btn confirma pular config ambiente servidor"))
                                 : ScreenTest::findButton(resposta);
            ASSERT_TRUE(botao) << resposta.toStdString();
            ScreenTest::click(botao);
            // Still asked for after "CANCELAR": skip again, once the question has closed.
            if (!respostas.isEmpty()) QTimer::singleShot(0, qApp, [&] {
                EXPECT_TRUE(ScreenTest::find(QStringLiteral("InformarIpServidorWidget")));
                pular();
            });
        });
    };
    ScreenTest::whenShown(QStringLiteral("InformarIpServidorWidget"), [&](QWidget*) { pular(); });
    EXPECT_FALSE(ScreenTest::await(InformarIpServidorWidget::show(&janela, *controller)));
    EXPECT_EQ(perguntas, 2);
    EXPECT_TRUE(aplicacao->ipServidorLocal().isEmpty());
}

// The help button sits on the white bar: it was drawn in the white of text on the primary
// colour, so the shop never saw it.
TEST_F(AmbienteServidorPageTest, TheHelpButtonStandsOutOnTheBar) {
    auto app = appComOperadores();
    auto controller = controllerDaTela(app);
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller, [] {});
    ScreenTest::showAt(page.get(), QSize(1366, 768));
    ASSERT_TRUE(ScreenTest::settle(30000));
    auto* ajuda = ScreenTest::shownWhen<QToolButton>(QStringLiteral("Btn ajuda sincronizacao"));
    ASSERT_TRUE(ajuda);
    // What the icon paints, against the bar's own colour behind it.
    const QImage desenho = ajuda->icon().pixmap(ajuda->iconSize()).toImage();
    const int fundo = qGray(AppTheme::surface().rgb());
    int tracos = 0;
    int contrastados = 0;
    for (int y = 0; y < desenho.height(); ++y) {
        for (int x = 0; x < desenho.width(); ++x) {
            const QRgb ponto = desenho.pixel(x, y);
            if (qAlpha(ponto) < 128) continue;
            ++tracos;
            if (std::abs(qGray(ponto) - fundo) > 128) ++contrastados;
        }
    }
    ASSERT_GT(tracos, 0);
    EXPECT_EQ(contrastados, tracos) << "the help icon is drawn in about the bar's own colour";
}

TEST(StatusSincronizacaoCloudTest, CardsShowTheStatusLinesAndThePendingCount) {
    StatusSincronizacaoCloudCard card({.status = EnumStatusCloud::sincronizadoReadOnly,
                                       .mensagem = QStringLiteral("Linha um\n \nLinha dois\n")});
    ScreenTest::showAt(&card, QSize(400, 120));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("Status descricao"))->text(), QStringLiteral("Habilitada (somente leitura)"));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("Status linha 2"))->text(), QStringLiteral("Linha dois"));
    EXPECT_FALSE(card.findChild<QLabel*>(QStringLiteral("Status linha 3")));
    ScreenTest::saveScreenshot(QStringLiteral("status_sincronizacao_card_read_only"));

    StatusSincronizacaoCloudCard erro({.status = EnumStatusCloud::erro, .mensagemErroCard = QStringLiteral("erro")});
    EXPECT_FALSE(erro.findChild<QLabel*>(QStringLiteral("Status descricao")));

    StatusSincronizacaoCloudIcon animado(EnumStatusCloud::sincronizandoBaixandoDados, AppIcons::close(24, Qt::black));
    EXPECT_TRUE(animado.animado());
    EXPECT_FALSE(StatusSincronizacaoCloudIcon(EnumStatusCloud::sincronizado).animado());

    const std::pair<int, const char*> pendentes[] = {{0, "Nenhum dado pendente para envio"},
                                                     {1, "Existe 1 dado pendente para envio"},
                                                     {2, "Existem 2 dados pendentes para envio"}};
    for (const auto& [n, texto] : pendentes) EXPECT_EQ(DadosPendentesEnvioCloudCard::texto(n), QString::fromUtf8(texto));
}

}  // namespace base_centralizada_pages_test
