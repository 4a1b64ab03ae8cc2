#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/app_widget.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace {

// The whole shell started on a database of the test's own, as the start command does.
class FirstRouteScreenTest : public WorkingFolderTest {
protected:
    // The tables the first route reads, each made by its own repository.
    void SetUp() override {
        WorkingFolderTest::SetUp();
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { CidadeRepositoryLocal::create(b); },
                                [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigDefaultUfRepositoryLocal().create(b); },
                                [](Batch& b) { BaseCentralizadaRepositoryLocal().create(b); },
                                [](Batch& b) { OperadorRepositoryLocal().create(b); }};
        SQFLiteHelper::setSchemaForTesting(schema);
    }
    void TearDown() override {
        root.reset();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        WorkingFolderTest::TearDown();
    }
    void start(bool legivel = true) {
        // The settings row of a new file has no hardware serial, which its reader refuses;
        // the row is given one so the first route can read it.
        if (legivel) {
            execute("UPDATE app_config SET serial_hardware = 'outro-computador' WHERE serial_hardware IS NULL;");
        }
        root = std::make_unique<AppWidget>();
        ScreenTest::showAt(root->window());
    }
    bool landsOn(const QString& page) {
        return ScreenTest::waitFor([&] {
            return root->window()->currentPage() && root->window()->currentPage()->objectName() == page;
        }, 10000);
    }
    static void execute(const QString& sql) { SQFLiteHelper().getDb()->execute(sql); }
    static void comEmpresa(bool emailVerificado) {
        execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome, email) VALUES "
                "('e1', '12345678000195', 'Loja Teste', 'loja@exemplo.com.br');");
        execute(QStringLiteral("UPDATE app_config SET email_verificado = %1;").arg(emailVerificado ? 1 : 0));
    }
    std::unique_ptr<AppWidget> root;
};

TEST_F(FirstRouteScreenTest, TheWindowNeverOpensLargerThanTheScreen) {
    execute("UPDATE app_config SET serial_hardware = 'outro-computador' WHERE serial_hardware IS NULL;");
    root = std::make_unique<AppWidget>();
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    EXPECT_LE(root->window()->width(), available.width());
    EXPECT_LE(root->window()->height(), available.height());
}

TEST_F(FirstRouteScreenTest, AnEmptyDatabaseLandsOnTheWelcomePage) {
    start();
    if (!landsOn("ApresentacaoAplicativoPage")) {
        ScreenTest::waitFor([] { return ScreenTest::find("Texto erro") != nullptr; });
        auto* texto = ScreenTest::find<QLabel>("Texto erro");
        FAIL() << (texto ? texto->text().toStdString() : root->window()->currentPageName().toStdString());
    }
    EXPECT_EQ(root->window()->currentPageName(), QStringLiteral("/apresentacao_aplicativo/"));
    auto* ativar = ScreenTest::find<ButtonWidget>("Btn ativar conta");
    auto* backup = ScreenTest::find<ButtonWidget>("Btn backup");
    ASSERT_NE(ativar, nullptr);
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(ativar->style(), ButtonDefaultStyle::Primary);
    EXPECT_EQ(backup->style(), ButtonDefaultStyle::Secondary);
    EXPECT_TRUE(ativar->raised() && backup->raised());
    ScreenTest::saveScreenshot("first_route_welcome");
}

TEST_F(FirstRouteScreenTest, TheWindowTakesTheAvailableScreenAndKeepsItsMinimumSize) {
    execute("UPDATE app_config SET serial_hardware = 'outro-computador' WHERE serial_hardware IS NULL;");
    root = std::make_unique<AppWidget>();
    root->show();
    MainWindow* window = root->window();
    ASSERT_TRUE(ScreenTest::waitFor([window] { return window->isVisible() && window->isMaximized(); }));
    const QSize available = window->screen()->availableSize();
    const auto fits = [&] { return window->width() <= available.width() && window->height() <= available.height(); };
    EXPECT_TRUE(fits()) << window->width() << "x" << window->height() << " on " << available.width() << "x"
                        << available.height();
    EXPECT_EQ(window->minimumSize(), QSize(640, 480));
    ASSERT_TRUE(landsOn("ApresentacaoAplicativoPage"));
    EXPECT_TRUE(fits());
}

TEST_F(FirstRouteScreenTest, ACorruptDatabaseLandsOnTheStartUpErrorPageWithItsRecovery) {
    {
        QFile file(SQFLiteHelper().getPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(8000, '\x5a'));
    }
    start(false);
    ASSERT_TRUE(landsOn("ErroInicializacaoAppPage"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("Titulo erro") != nullptr; }));
    EXPECT_EQ(ScreenTest::find<QLabel>("Titulo erro")->text(), QStringLiteral("Banco de dados corrompido."));
    // SQLite's own English ("file is not a database", "database disk image is malformed")
    // is for support, not for the shop.
    EXPECT_EQ(ScreenTest::find<QLabel>("Texto erro")->text(), QStringLiteral("O arquivo do banco de dados está danificado."));
    EXPECT_NE(ScreenTest::find("Btn restaurar banco de dados"), nullptr);
    EXPECT_EQ(ScreenTest::find("Btn fazer backup"), nullptr);
    EXPECT_NE(ScreenTest::find("Btn redefinir dados"), nullptr);
    ScreenTest::saveScreenshot("first_route_startup_error");
}

TEST_F(FirstRouteScreenTest, TheDataDecideBetweenVerificationLoginAndDashboard) {
    struct Case {
        const char* name;
        bool emailVerificado;
        bool operador;
        QString route;
    };
    const Case cases[] = {
        {"e-mail not verified, even with operators", false, true, "/verificar_email/"},
        {"no operator", true, false, "/dashboard/"},
        {"operators", true, true, "/operador/login"},
    };
    for (const Case& c : cases) {
        SQFLiteHelper::closeDb();
        QFile::remove(SQFLiteHelper().getPath());
        comEmpresa(c.emailVerificado);
        if (c.operador) {
            execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES "
                    "('o1', 'Caixa', 'caixa', 'x', 2);");
        }
        start();
        ASSERT_TRUE(ScreenTest::waitFor([&] { return root->window()->currentPageName() == c.route; }, 10000))
            << c.name << ": " << root->window()->currentPageName().toStdString();
        ScreenTest::saveScreenshot(QStringLiteral("first_route_%1").arg(QString(c.route).remove('/')));
        root.reset();
    }
}

}  // namespace
