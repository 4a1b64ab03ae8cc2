#include <gtest/gtest.h>

#include <QLabel>
#include <string_view>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_module_provisorio.h"
#include "app/app_schema.h"
#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/guards/bloqueio_autoatendimento_guard.h"
#include "app/shared/guards/operador_logado_guard.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace {

class RootRouteTableTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        Modular::instance().start(std::make_shared<AppModule>());
    }
    void TearDown() override {
        Modular::instance().stop();
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }
};

// The map of screens every feature mounts into, in its fixed order; the counter is the one
// root route the kiosk can reach, the onboarding pages the ones that need nobody logged in.
TEST_F(RootRouteTableTest, EveryFeatureHasItsRootPathBehindTheKioskLockButTheCounter) {
    const QStringList esperados = {
        "/",           "/primeiro_cadastro", "/apresentacao_aplicativo",  "/verificar_email",
        "/configuracoes_pendentes_nfe", "/restaurar_backup", "/relatorios", "/recebimento_pagamento",
        "/dispositivo", "/base_centralizada", "/dashboard", "/cliente",    "/configuracoes",
        "/delivery",   "/pdv",               "/pdv/fechamento_caixa", "/pdv/buscar",
        "/produto",
        "/prod_grupo",
        "/prod_unidade", "/nfe_config",      "/dados_empresa",            "/operador",
        "/permissoes", "/log_autenticacao",  "/mesas_comandas",
        "/estoque",
        "/paf",        "/configuracao_dispositivo", "/econf"};
    QStringList caminhos;
    for (const ModuleRoute& route : AppModule().routes()) {
        caminhos << route.path;
        SCOPED_TRACE(route.path.toStdString());
        EXPECT_NE(route.module, nullptr);
        const bool onboarding = esperados.indexOf(route.path) < 4 || route.path == QLatin1String("/restaurar_backup");
        const bool kiosk = route.path != QLatin1String("/pdv");
        int bloqueios = 0;
        int logins = 0;
        for (const auto& guard : route.guards) {
            bloqueios += dynamic_cast<BloqueioAutoatendimentoGuard*>(guard.get()) != nullptr;
            logins += dynamic_cast<OperadorLogadoGuard*>(guard.get()) != nullptr;
        }
        EXPECT_EQ(bloqueios, kiosk ? 1 : 0);
        EXPECT_EQ(logins, onboarding ? 0 : 1);
        EXPECT_EQ(route.guards.size(), static_cast<std::size_t>(bloqueios + logins));
    }
    EXPECT_EQ(caminhos, esperados);
}

TEST_F(RootRouteTableTest, TheKioskModeLeavesOnlyTheCounterOpen) {
    MainWindow window;
    ScreenTest::showAt(&window);
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    const auto app = Modular::get<AppController>();
    app->setAutoatendimentoAtivo(true);
    for (const char* caminho : {"/dashboard/", "/configuracoes/", "/produto/", "/primeiro_cadastro/"}) {
        EXPECT_THROW(Modular::instance().navigate(QString::fromLatin1(caminho)), BloqueioAutoatendimentoException)
            << caminho;
        EXPECT_EQ(window.currentPageName(), QStringLiteral("/dashboard/"));
    }
    Modular::instance().navigate(QStringLiteral("/pdv/"));
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/pdv/"));
    app->setAutoatendimentoAtivo(false);
}

TEST_F(RootRouteTableTest, OnceAnOperatorExistsOnlyTheLoginAndOnboardingOpenWithoutOne) {
    MainWindow window;
    ScreenTest::showAt(&window);
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/dashboard/")) << "no operators: single-user mode";

    SQFLiteHelper().getDb()->execute(
        "INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('ana', 'Ana', 'ana', 'x', 0)");
    for (const char* caminho : {"/configuracoes/", "/produto/", "/pdv/", "/operador/"}) {
        EXPECT_THROW(Modular::instance().navigate(QString::fromLatin1(caminho)), OperadorNaoLogadoException)
            << caminho;
        EXPECT_EQ(window.currentPageName(), QStringLiteral("/dashboard/"));
    }
    for (const char* caminho : {"/operador/login", "/primeiro_cadastro/", "/restaurar_backup/"}) {
        EXPECT_NO_THROW(Modular::instance().navigate(QString::fromLatin1(caminho))) << caminho;
    }

    const auto app = Modular::get<AppController>();
    app->setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::caixa, QStringLiteral("ana")));
    Modular::instance().navigate(QStringLiteral("/produto/"));
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/produto/"));
    app->setOperador(std::nullopt);
}

// Tables-and-tabs settings written beneath the application (a new device's initial download, the
// sandbox's seed) show the dashboard's tables button, and the tables open on them: the screen
// reads the application's copy, which the dashboard's read of the settings brings up to date.
TEST_F(RootRouteTableTest, TablesSettingsWrittenBeneathTheApplicationOpenTheTables) {
    const auto app = Modular::get<AppController>();
    app->setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::admin, QStringLiteral("ana")));
    SQFLiteHelper().getDb()->execute(QStringLiteral("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, habilitado, "
                                                    "tipo_atendimento) VALUES ('sem-a-aplicacao', 1, 0)"));
    MainWindow window;
    ScreenTest::showAt(&window);
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("BtnMesasComandas")), nullptr);
    QCoreApplication::processEvents();
    Modular::instance().navigate(QStringLiteral("/mesas_comandas/"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("MesasComandasPage")), nullptr);
    // The page shows a failure to load a turn after it opens, in a window of its own.
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
    ASSERT_TRUE(app->configMesasComandas());
    EXPECT_TRUE(app->configMesasComandas()->habilitado);
    app->setOperador(std::nullopt);
}

// The catalogue settings' sixteen screens, in their fixed order, each opening from the settings'
// path with the root's services, the sub-pages handed the store as the hubs hand it.
TEST_F(RootRouteTableTest, TheCatalogueSettingsOpenEachOfTheirScreens) {
    const struct {
        const char* rota;
        const char* pagina;
    } telas[] = {
        {"/catalogo_online", "CatalogoOnlinePage"},
        {"/menu_digital", "MenuDigitalPage"},
        {"/identificacao", "IdentificacaoPage"},
        {"/horario_atendimento", "HorarioAtendimentoPage"},
        {"/config_whatsapp_route", "ConfigWhatsAppPage"},
        {"/formas_pagamento", "FormasPagamentoPage"},
        {"/conta_digital_config", "ContaDigitalConfigPage"},
        {"/opcoes_entrega", "OpcoesEntregaPage"},
        {"/opcoes_estoque_catalogo", "OpcoesEstoqueCatalogoOnlinePage"},
        {"/aviso_escassez_catalogo", "AvisoEscassezCatalogoOnlinePage"},
        {"/opcoes_pedido_menu_digital", "OpcoesPedidoMenuDigitalPage"},
        {"/opcoes_estoque_menu_digital", "OpcoesEstoqueMenuDigitalPage"},
        {"/opcoes_pedido_catalogo", "OpcoesPedidoCatalogoOnlinePage"},
        {"/lista_cupons_catalogo", "CupomBuscaPage"},
        {"/criar_cupom_catalogo", "CupomDetalhesPage"},
        {"/editar_cupom_catalogo", "CupomDetalhesPage"},
    };
    QStringList esperadas;
    for (const auto& tela : telas) esperadas << QString::fromLatin1(tela.rota);
    QStringList rotas;
    for (const ModuleRoute& route : ConfiguracaoCatalogoModule().routes()) rotas << route.path;
    EXPECT_EQ(rotas, esperadas);

    const auto app = Modular::get<AppController>();
    app->setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::admin, QStringLiteral("ana")));
    MainWindow window;
    ScreenTest::showAt(&window);
    // Each sub-page is handed the store as its hub hands it; the others read nothing of it.
    const QVariantMap comStore{{QStringLiteral("configuracaoCatalogo"), QVariant::fromValue(ConfiguracaoCatalogoFactory::newStore())}};
    for (const auto& tela : telas) {
        SCOPED_TRACE(tela.rota);
        Modular::instance().navigate(QStringLiteral("/configuracoes/catalogo_online_menu_digital") + QLatin1String(tela.rota),
                                     comStore);
        EXPECT_NE(ScreenTest::shownWhen(QLatin1String(tela.pagina)), nullptr);
        // The WhatsApp page goes to its gateway as it opens, which this root has none of, and says
        // so in a dialog that would keep the screen from settling: its own test drives it against
        // the gateway's double.
        if (tela.pagina == std::string_view("ConfigWhatsAppPage")) {
            ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
            closeOpenDialogs();
        }
        ScreenTest::settle();
        if (QWidget* erro = ScreenTest::find(QStringLiteral("ErrorDialog")))
            for (const QLabel* texto : erro->findChildren<QLabel*>()) ADD_FAILURE() << texto->text().toStdString();
        closeOpenDialogs();
    }
    app->setOperador(std::nullopt);
}

// A sub-page opened without the store its hub hands it, or the coupon screen given something
// other than a coupon to edit, fails to open instead of building a screen over nothing.
TEST_F(RootRouteTableTest, TheCatalogueSubPagesRefuseToOpenWithoutTheirArguments) {
    MainWindow window;
    ScreenTest::showAt(&window);
    const QString modulo = QStringLiteral("/configuracoes/catalogo_online_menu_digital");
    for (const char* rota : {"/identificacao", "/horario_atendimento", "/formas_pagamento", "/opcoes_entrega",
                             "/opcoes_estoque_catalogo", "/opcoes_pedido_menu_digital", "/opcoes_estoque_menu_digital",
                             "/lista_cupons_catalogo", "/criar_cupom_catalogo", "/editar_cupom_catalogo"}) {
        SCOPED_TRACE(rota);
        EXPECT_ANY_THROW(Modular::instance().navigate(modulo + QLatin1String(rota)));
    }
    const QVariantMap cupomErrado{{QStringLiteral("configuracaoCatalogo"), QVariant::fromValue(ConfiguracaoCatalogoFactory::newStore())},
                                  {QStringLiteral("dto"), QStringLiteral("não é um cupom")}};
    EXPECT_ANY_THROW(Modular::instance().navigate(modulo + QStringLiteral("/editar_cupom_catalogo"), cupomErrado));
}

// A screen not built yet tells the operator so in plain words; its route is no text of theirs.
class ProvisionalScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        class Raiz : public Module {
        public:
            std::vector<ModuleRoute> routes() const override {
                return {ModuleRoute::mount(QStringLiteral("/ainda_nao"),
                                           std::make_shared<AppModuleProvisorio>(QStringLiteral("Em construção")))};
            }
        };
        Modular::instance().start(std::make_shared<Raiz>());
    }
    void TearDown() override { Modular::instance().stop(); }
};

TEST_F(ProvisionalScreenTest, AScreenNotBuiltYetShowsTheOperatorItsSentenceAlone) {
    MainWindow window;
    ScreenTest::showAt(&window);
    Modular::instance().navigate(QStringLiteral("/ainda_nao/"));
    QWidget* pagina = ScreenTest::shownWhen(QStringLiteral("Pagina provisoria"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->findChild<QLabel*>(QStringLiteral("Titulo pagina"))->text(), QStringLiteral("Em construção"));
    EXPECT_EQ(pagina->findChild<QLabel*>(QStringLiteral("Aviso pagina provisoria"))->text(),
              QStringLiteral("Esta tela estará disponível em breve."));
    for (const QLabel* texto : pagina->findChildren<QLabel*>())
        EXPECT_FALSE(texto->text().contains(u'/')) << texto->text().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("pagina_provisoria"));
}

}  // namespace
