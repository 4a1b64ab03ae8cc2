#include "app/modules/dashboard/dashboard_module.h"

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/dashboard/controllers/certificado_digital_disponivel_controller.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/controllers/dashboard_manager.h"
#include "app/modules/dashboard/pages/dashboard_page.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DashboardModule::binds() const {
    AutoUpdatePlugin* autoUpdate = autoUpdate_;
    return {
        Bind::lazySingleton<DashboardAlertasController>([](Injector& i) {
            return std::make_shared<DashboardAlertasController>(i.get<NotaFiscalRepositoryLocal>(),
                                                                [] { return BaseCentralizadaState::idDispositivo(); });
        }),
        Bind::lazySingleton<DashboardController>([autoUpdate](Injector& i) {
            AppController& app = *i.get<AppController>();
            return std::make_shared<DashboardController>(DashboardController::Passos::deInjector(
                i, app, autoUpdate ? *autoUpdate : PluginManager::getInstance().autoUpdate));
        }),
        Bind::lazySingleton<CertificadoDigitalDisponivelController>([](Injector& i) {
            AppController* app = i.get<AppController>().get();
            return std::make_shared<CertificadoDigitalDisponivelController>(CertificadoDigitalDisponivelController::deServicos(
                [app]() -> std::optional<DadosEmpresaDto> { return app->config() ? app->config()->dadosEmpresa() : std::nullopt; },
                i.getIfBound<NfeConfigService>()));
        }),
    };
}

std::vector<ModuleRoute> DashboardModule::routes() const {
    AutoUpdatePlugin* autoUpdate = autoUpdate_;
    return {ModuleRoute::child(QStringLiteral("/"), [autoUpdate](Injector& injector, const RouteArgs&) {
        AppController& app = *injector.get<AppController>();
        DashboardManager::Controllers controllers;
        controllers.controller = injector.get<DashboardController>();
        controllers.dashboardAlertasController = injector.get<DashboardAlertasController>();
        DashboardPage::Dependencias d;
        d.manager = std::make_shared<DashboardManager>(app, std::move(controllers));
        d.mesasComandas = injector.get<IConfigMesasComandasService>();
        d.autoatendimento = {injector.get<IConfigAutoatendimentoService>(), injector.get<IContaDigitalConfigService>()};
        d.autoUpdate = autoUpdate ? autoUpdate : &PluginManager::getInstance().autoUpdate;
        d.certificado = injector.get<CertificadoDigitalDisponivelController>();
        return new DashboardPage(app, std::move(d));
    })};
}
