#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/testdata/app_controller_fixture.h"
#include "testing/loopback_http_server.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The onboarding against the real pieces around it: a database of the test's own with the
// tables the onboarding reads, the maker's public API played by a loopback HTTPS server, an
// application controller over the real services, and a root module with the settings module
// (where the city search is) and placeholder pages for its other routes, shown in a main
// window.
class OnboardingTest : public WorkingFolderTest {
protected:
    using json = nlohmann::ordered_json;

    void SetUp() override {
        WorkingFolderTest::SetUp();
        AppTheme().apply(*qApp);
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { CidadeRepositoryLocal::create(b); },
                                [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigRepositoryLocal().create(b); },
                                [](Batch& b) { AppConfigDefaultUfRepositoryLocal().create(b); },
                                [](Batch& b) { BaseCentralizadaRepositoryLocal().create(b); },
                                [](Batch& b) { NcmConfigRepositoryLocal::create(b); },
                                [](Batch& b) { PermissoesRepositoryLocal().create(b); }};
        SQFLiteHelper::setSchemaForTesting(schema);
        execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1'");
        execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                "('c-sp', 3550308, 'São Paulo', 'SP'), ('c-cps', 3509502, 'Campinas', 'SP')");

        AppController::Services services = localAppControllerServices();
        dadosEmpresaService = services.dadosEmpresa;
        appConfigService = services.appConfig;
        baseCentralizadaService = services.baseCentralizada;
        app = std::make_shared<AppController>(std::move(services));
    }

    void TearDown() override {
        closeOpenDialogs();
        Modular::instance().stop();
        window.reset();
        app.reset();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        WorkingFolderTest::TearDown();
    }

    // The root module: the application controller of the test, `feature` at `path`, the
    // settings module, and a placeholder page for every other route the onboarding opens.
    class RootModule : public Module {
    public:
        RootModule(std::shared_ptr<AppController> app, QString path, std::shared_ptr<Module> feature)
            : app_(std::move(app)), path_(std::move(path)), feature_(std::move(feature)) {}
        std::vector<Binding> binds() const override {
            // The test's own objects answer first; the rest is what the root shares.
            std::vector<Binding> binds{Bind::instance(app_), Bind::instance<BaseCentralizadaService>(baseCentralizada)};
            for (Binding& shared : AppModule::sharedBinds()) binds.push_back(std::move(shared));
            return binds;
        }
        std::vector<ModuleRoute> routes() const override {
            const auto placeholder = [](const QString& titulo, QStringList paginas = {}) {
                return std::make_shared<AppModuleProvisorio>(titulo, std::move(paginas));
            };
            return {
                ModuleRoute::mount(path_, feature_),
                ModuleRoute::mount(QStringLiteral("/"), placeholder(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/verificar_email"), placeholder(QStringLiteral("Verificação"))),
                ModuleRoute::mount(QStringLiteral("/nfe_config"),
                                   placeholder(QStringLiteral("NF-e"), {QStringLiteral("/nfe_config_primeiros_passos")})),
                ModuleRoute::mount(QStringLiteral("/dados_empresa"), placeholder(QStringLiteral("Dados da empresa"))),
                ModuleRoute::mount(QStringLiteral("/base_centralizada"), placeholder(QStringLiteral("Sincronização"))),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>()),
            };
        }
        std::shared_ptr<BaseCentralizadaService> baseCentralizada;

    private:
        std::shared_ptr<AppController> app_;
        QString path_;
        std::shared_ptr<Module> feature_;
    };

    // Starts the root module with `feature` at `path` and opens `route` in a main window.
    void open(const QString& path, std::shared_ptr<Module> feature, const QString& route,
              const QVariantMap& data = {}, QSize size = ScreenTest::kLandscape) {
        auto root = std::make_shared<RootModule>(app, path, std::move(feature));
        root->baseCentralizada = baseCentralizadaService;
        Modular::instance().start(root);
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        Modular::instance().navigate(route, data);
    }

    QString currentRoute() const { return window ? window->currentPageName() : QString(); }

    // The bodies as the pages made them: the client's own "queryParameters" (the application's
    // name) is checked and left out.
    QList<json> bodiesSentTo(const QString& path) const {
        QList<json> bodies;
        for (const LoopbackRequest& r : api.requestsTo(path)) {
            json body = json::parse(r.body.toStdString());
            EXPECT_EQ(body.value("queryParameters", json()), (json{{"appName", "BELTRO"}})) << path.toStdString();
            body.erase("queryParameters");
            bodies.append(body);
        }
        return bodies;
    }

    // Closes the next error dialog with "OK" once it shows, keeping its text in `message`.
    static void closeErrorDialog(QString& message, const QString& shot = QString()) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&message, shot](QWidget*) {
            message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            if (!shot.isEmpty()) ScreenTest::saveScreenshot(shot);
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }

    static void execute(const QString& sql) { SQFLiteHelper().getDb()->execute(sql); }
    static QList<SqlRow> rows(const QString& sql) { return SQFLiteHelper().getDb()->rawQuery(sql); }

    OskelApiStandIn api;
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService;
    std::shared_ptr<AppConfigService> appConfigService;
    std::shared_ptr<BaseCentralizadaService> baseCentralizadaService;
    std::shared_ptr<AppController> app;
    std::unique_ptr<MainWindow> window;
};
