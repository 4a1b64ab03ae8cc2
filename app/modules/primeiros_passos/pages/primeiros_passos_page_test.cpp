#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "app/app_controller.h"
#include "app/app_schema.h"
#include "app/app_widget.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/primeiros_passos/controllers/primeiros_passos_controller.h"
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
    static SqfliteSchema tabelasDaPrimeiraRota() {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { CidadeRepositoryLocal::create(b); },
                                [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigDefaultUfRepositoryLocal().create(b); },
                                [](Batch& b) { BaseCentralizadaRepositoryLocal().create(b); },
                                [](Batch& b) { OperadorRepositoryLocal().create(b); }};
        return schema;
    }
    void SetUp() override {
        WorkingFolderTest::SetUp();
        SQFLiteHelper::setSchemaForTesting(tabelasDaPrimeiraRota());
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

// The start-up error page's reset sets the damaged file aside and opens the first route again,
// which opens the new file instead of going back to the start's failure.
TEST_F(FirstRouteScreenTest, AResetFromTheStartUpErrorPageLeadsOnOnTheNewFile) {
    // The reset reads the settings of every feature from the new file.
    SQFLiteHelper::setSchemaForTesting(AppSchema::application());
    {
        QFile file(SQFLiteHelper().getPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(8000, '\x5a'));
    }
    start(false);
    ASSERT_TRUE(landsOn("ErroInicializacaoAppPage"));
    // What the page's button runs once the operator has confirmed it and the mailed code.
    AppController::renomearBancoLocal();
    EXPECT_TRUE(landsOn("ApresentacaoAplicativoPage")) << root->window()->currentPageName().toStdString();
}

// An update whose ladder takes long (seconds on a shop's large file) runs off the interface
// thread while the first page says so; then the start goes on to its first page, or to the
// start-up error page when the update fails. Closed meanwhile, the window asks first, and
// once confirmed the shell goes only after the update has ended. Closed from the start-up error
// page, it goes at once, without trying the failed update again on the interface thread.
TEST_F(FirstRouteScreenTest, AnUpdateOfTheDatabaseShowsItsSignWhileItRuns) {
    struct Case {
        const char* name;
        bool falha;
        bool fechar;
        QString page;
    };
    const Case cases[] = {
        {"the update ends", false, false, "ApresentacaoAplicativoPage"},
        {"the update fails", true, false, "ErroInicializacaoAppPage"},
        {"the window is closed during the update", false, true, {}},
    };
    for (const Case& c : cases) {
        SQFLiteHelper::setSchemaForTesting(tabelasDaPrimeiraRota());
        execute("UPDATE app_config SET serial_hardware = 'outro-computador' WHERE serial_hardware IS NULL;");
        execute(QStringLiteral("PRAGMA user_version = %1").arg(SQFLiteHelper::kSchemaVersion - 1));
        SQFLiteHelper::closeDb();
        // The update's step waits for the test's word, so the test sees the page while it runs.
        auto liberar = std::make_shared<std::promise<void>>();
        const std::shared_future<void> liberado = liberar->get_future().share();
        // Whether the interface thread answered while the update ran: it would not while blocked
        // behind the open. The waits are guards against a test that hangs: the answer and the
        // test's word come long before.
        auto interfaceViva = std::make_shared<std::atomic<bool>>(false);
        auto terminou = std::make_shared<std::atomic<bool>>(false);
        auto naInterface = std::make_shared<std::atomic<bool>>(false);
        SqfliteSchema lenta = tabelasDaPrimeiraRota();
        lenta.migrationSteps.push_back({SQFLiteHelper::kSchemaVersion, [liberado, interfaceViva, terminou, naInterface, falha = c.falha](MigrationContext&) {
                                            *naInterface = *naInterface || QThread::currentThread() == qApp->thread();
                                            if (QThread::currentThread() != qApp->thread()) {
                                                auto resposta = std::make_shared<std::promise<void>>();
                                                std::future<void> respondeu = resposta->get_future();
                                                QMetaObject::invokeMethod(qApp, [resposta] { resposta->set_value(); },
                                                                          Qt::QueuedConnection);
                                                *interfaceViva = respondeu.wait_for(std::chrono::minutes(1)) ==
                                                                 std::future_status::ready;
                                            }
                                            liberado.wait_for(std::chrono::minutes(2));
                                            *terminou = true;
                                            if (falha) throw AppException(QStringLiteral("Falha na atualização."));
                                        }});
        SQFLiteHelper::setSchemaForTesting(lenta);

        root = std::make_unique<AppWidget>();
        ScreenTest::showAt(root->window());
        const auto status = [] {
            auto* label = ScreenTest::find<QLabel>("Status");
            return label ? label->text() : QString();
        };
        EXPECT_TRUE(ScreenTest::waitFor([&] { return status() == PrimeirosPassosController::kStatusAtualizandoBanco; }))
            << c.name << ": " << status().toStdString();
        EXPECT_EQ(root->window()->currentPage()->objectName(), QStringLiteral("PrimeirosPassosPage")) << c.name;
        if (!c.falha) {
            ScreenTest::saveScreenshot("first_route_database_update");
            // Closed meanwhile, the window asks first, without reading the database.
            EXPECT_FALSE(root->window()->close());
            EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("ConfirmDialog") != nullptr; }));
            bool avisa = false;
            if (QWidget* dialog = ScreenTest::find("ConfirmDialog")) {
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    avisa = avisa || label->text() == QStringLiteral("O banco de dados está sendo atualizado. Deseja realmente fechar o sistema?");
                ScreenTest::saveScreenshot("first_route_database_update_close");
                if (c.fechar) ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
                else QTest::keyClick(dialog->window(), Qt::Key_Escape);
            }
            EXPECT_TRUE(avisa);
            EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find("ConfirmDialog") == nullptr; }));
        }
        if (c.fechar) {
            EXPECT_TRUE(ScreenTest::waitFor([&] { return !root->window() || !root->window()->isVisible(); })) << c.name;
            // The update is let go only once the shell is going, as the program's end takes it
            // down: a shell that did not wait would be gone with the update still running.
            std::thread liberador([&] { liberar->set_value(); });
            root.reset();
            EXPECT_TRUE(*terminou) << c.name;
            liberador.join();
            EXPECT_EQ(SQFLiteHelper().getDb()->getVersion(), SQFLiteHelper::kSchemaVersion) << c.name;
            EXPECT_TRUE(*interfaceViva) << c.name;
            SQFLiteHelper::closeDb();
            QFile::remove(SQFLiteHelper().getPath());
            continue;
        }
        liberar->set_value();
        EXPECT_TRUE(landsOn(c.page)) << c.name << ": " << root->window()->currentPageName().toStdString();
        EXPECT_TRUE(*interfaceViva) << c.name;
        if (c.falha) EXPECT_TRUE(root->window()->close()) << c.name;
        EXPECT_FALSE(*naInterface) << c.name;
        root.reset();
        SQFLiteHelper::closeDb();
        QFile::remove(SQFLiteHelper().getPath());
    }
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
