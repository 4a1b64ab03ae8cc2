#include "app/modules/dashboard/dashboard_module.h"

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"
#include "app/modules/dashboard/controllers/certificado_digital_disponivel_controller.h"
#include "app/modules/dashboard/controllers/conta_digital_card_controller.h"
#include "app/modules/dashboard/controllers/dorvak_card_controller.h"
#include "app/modules/dashboard/controllers/totais_caixa_atual_card_controller.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/utils/logger.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/controllers/dashboard_manager.h"
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/dashboard/services/dashboard_service.h"
#include "app/modules/dashboard/pages/dashboard_page.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DashboardModule::binds() const {
    AutoUpdatePlugin* autoUpdate = autoUpdate_;
    return {
        Bind::lazySingleton<DashboardService>(As<IDashboardService>{}, [](Injector& i) {
            return std::make_shared<DashboardService>(DashboardService::Dependencias{
                i.get<VendaRepositoryLocal>(), i.get<ProdutoRepositoryLocal>(), i.get<NotaFiscalRepositoryLocal>(),
                std::make_shared<ContasReceberRepositoryLocal>(), std::make_shared<FinanceiroConfigRepositoryLocal>()});
        }),
        Bind::lazySingleton<DashboardAlertasController>([](Injector& i) {
            return std::make_shared<DashboardAlertasController>(DashboardAlertasController::Dependencias{
                i.get<IDashboardService>(), [] { return BaseCentralizadaState::idDispositivo(); },
                [app = i.get<AppController>()] {
                    const std::optional<NfeConfigDto>& nfe = app->nfeConfigDto();
                    return nfe && nfe->nfcHabilitada.value_or(false);
                }});
        }),
        Bind::lazySingleton<TotalVendasHojeCardController>([](Injector& i) {
            return std::make_shared<TotalVendasHojeCardController>(i.get<IDashboardService>(), i.getIfBound<IVendaSincService>());
        }),
        Bind::lazySingleton<TotaisCaixaAtualCardController>([](Injector& i) {
            return std::make_shared<TotaisCaixaAtualCardController>(i.get<IFechamentoCaixaService>(),
                                                                    [] { return BaseCentralizadaState::idDispositivo(); });
        }),
        Bind::lazySingleton<TotalAReceberCardController>([](Injector& i) {
            return std::make_shared<TotalAReceberCardController>(i.get<IDashboardService>(), i.getIfBound<IVendaSincService>());
        }),
        Bind::lazySingleton<ContaDigitalCardController>([](Injector& i) {
            return std::make_shared<ContaDigitalCardController>(i.get<IContaDigitalConfigService>(),
                                                                i.getIfBound<IVendaSincService>());
        }),
        Bind::lazySingleton<AvisoConfigNFCePendenteController>([](Injector& i) {
            AppController* app = i.get<AppController>().get();
            // The checklist's service is its screen's binding; the notice reads the same rows.
            auto pendencias = std::make_shared<ConfiguracoesPendentesNFeService>(
                i.get<IDadosEmpresaRepositoryLocal>(), i.get<IConfiguracaoFiscalRepositoryLocal>(), i.get<INfeConfigRepositoryLocal>());
            return std::make_shared<AvisoConfigNFCePendenteController>(AvisoConfigNFCePendenteController::Dependencias{
                std::move(pendencias),
                [app]() -> std::optional<DadosEmpresaDto> { return app->config() ? app->config()->dadosEmpresa() : std::nullopt; },
                [app]() -> std::optional<AppConfigDto> { return app->config() ? app->config()->appConfig() : std::nullopt; },
                [app](const AppConfigDto& config) { app->updateConfig(config); }});
        }),
        Bind::lazySingleton<DorvakCardController>(
            [](Injector& i) { return std::make_shared<DorvakCardController>(i.get<DorvakService>()); }),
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

namespace dashboard_module {

// A card whose services this installation lacks (a tool, a test's smaller root) is left out,
// and the home screen shows the rest; the application's bindings are checked whole elsewhere.
template <typename T>
std::shared_ptr<T> seHouver(Injector& injector) {
    try {
        return injector.get<T>();
    } catch (const BindNotFoundException& e) {
        Logger::saveLogFile(e, QString(), true);
        return nullptr;
    }
}

}  // namespace dashboard_module

std::vector<ModuleRoute> DashboardModule::routes() const {
    AutoUpdatePlugin* autoUpdate = autoUpdate_;
    return {ModuleRoute::child(QStringLiteral("/"), [autoUpdate](Injector& injector, const RouteArgs&) {
        AppController& app = *injector.get<AppController>();
        DashboardManager::Controllers controllers;
        controllers.controller = injector.get<DashboardController>();
        controllers.dashboardAlertasController = dashboard_module::seHouver<DashboardAlertasController>(injector);
        controllers.contaDigitalCardController = dashboard_module::seHouver<ContaDigitalCardController>(injector);
        controllers.totaisCaixaAtualCardController = dashboard_module::seHouver<TotaisCaixaAtualCardController>(injector);
        controllers.totalAReceberCardController = dashboard_module::seHouver<TotalAReceberCardController>(injector);
        controllers.totalVendasHojeCardController = dashboard_module::seHouver<TotalVendasHojeCardController>(injector);
        controllers.avisoConfigNFCePendenteController =
            dashboard_module::seHouver<AvisoConfigNFCePendenteController>(injector);
        controllers.dorvakCardController = dashboard_module::seHouver<DorvakCardController>(injector);
        DashboardPage::Dependencias d;
        d.manager = std::make_shared<DashboardManager>(app, std::move(controllers));
        d.mesasComandas = injector.get<IConfigMesasComandasService>();
        d.autoatendimento = {injector.get<IConfigAutoatendimentoService>(), injector.get<IContaDigitalConfigService>()};
        d.autoUpdate = autoUpdate ? autoUpdate : &PluginManager::getInstance().autoUpdate;
        d.certificado = injector.get<CertificadoDigitalDisponivelController>();
        return new DashboardPage(app, std::move(d));
    })};
}
