#pragma once

#include <QLabel>
#include <QTest>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/configuracoes_pendentes_nfe/configuracoes_pendentes_nfe_module.h"
#include "app/modules/administrativo/nfe_config/nfe_config_module.h"
#include "app/modules/administrativo/nfe_config/testdata/nfe_config_database_test.h"
#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

// The fiscal settings screens on a real database, reached by their routes in a main window;
// the company data and the start page are placeholders.
class NfeConfigScreenTest : public RoutedScreenTest<NfeConfigDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        RootModule(std::shared_ptr<AppController> app, AppController::Services services)
            : app_(std::move(app)), services_(std::move(services)) {}
        std::vector<Binding> binds() const override {
            return {Bind::instance(app_),
                    Bind::instance(services_.nfeConfig),
                    Bind::instance(services_.dadosEmpresa),
                    Bind::instance(services_.appConfig),
                    // The application's root holds the fiscal documents' repository for every feature.
                    Bind::instance(std::make_shared<NotaFiscalRepositoryLocal>()),
                    // The application's root binds the company's devices.
                    Bind::instance(std::make_shared<DispositivoClienteService>(
                        std::make_shared<DispositivoClienteRepositoryLocal>())),
                    Bind::instance(std::make_shared<AutorizacaoObterXmlRepositoryLocal>()),
                    Bind::instance(std::make_shared<NfeConfigRepositoryLocal>(), As<INfeConfigRepositoryLocal>{}),
                    Bind::instance(std::make_shared<DadosEmpresaRepositoryLocal>(), As<IDadosEmpresaRepositoryLocal>{}),
                    Bind::instance(std::make_shared<ConfiguracaoFiscalRepositoryLocal>(),
                                   As<IConfiguracaoFiscalRepositoryLocal>{})};
        }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/nfe_config"), std::make_shared<NfeConfigModule>()),
                    ModuleRoute::mount(QStringLiteral("/configuracoes_pendentes_nfe"),
                                       std::make_shared<ConfiguracoesPendentesNFeModule>()),
                    ModuleRoute::mount(QStringLiteral("/dados_empresa"),
                                       std::make_shared<AppModuleProvisorio>(QStringLiteral("Dados da empresa")))};
        }

    private:
        std::shared_ptr<AppController> app_;
        AppController::Services services_;
    };

    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<RootModule>(std::shared_ptr<AppController>(app.get(), [](AppController*) {}), services);
    }

    // Answers the next error dialog with OK and gives its message.
    static void aoErro(QString& mensagem) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty()) mensagem += label->text() + QLatin1Char('|');
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }
    static QString paginaProvisoria() {
        QWidget* page = ScreenTest::find(QStringLiteral("Pagina provisoria"));
        return page ? page->property("titulo").toString() : QString();
    }
};
