#include "app/modules/dashboard/dashboard_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/modules/dashboard/services/dashboard_service.h"
#include "app/modules/dashboard/pages/dashboard_page.h"
#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"
#include "app/shared/utils/logger.h"

std::vector<Binding> DashboardModule::binds() const {
    return {Bind::lazySingleton<DashboardService>(As<IDashboardService>{},
                                                  [](Injector& i) {
                                                      return std::make_shared<DashboardService>(DashboardService::Dependencias{
                                                          i.get<VendaRepositoryLocal>(), i.get<ProdutoRepositoryLocal>(),
                                                          i.get<NotaFiscalRepositoryLocal>(),
                                                          std::make_shared<ContasReceberRepositoryLocal>(),
                                                          std::make_shared<FinanceiroConfigRepositoryLocal>()});
                                                  }),
            Bind::lazySingleton<DashboardAlertasController>([](Injector& i) {
                return std::make_shared<DashboardAlertasController>(DashboardAlertasController::Dependencias{
                    i.get<IDashboardService>(), [] { return BaseCentralizadaState::idDispositivo(); },
                    [app = i.get<AppController>()] {
                        const std::optional<NfeConfigDto>& nfe = app->nfeConfigDto();
                        return nfe && nfe->nfcHabilitada.value_or(false);
                    },
                    {}});
            })};
}

std::vector<ModuleRoute> DashboardModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& injector, const RouteArgs&) {
        // The marketplace's client pair follows the company read now, before any poller calls it:
        // the marketplace's test company works with the homologation pair.
        if (const std::optional<DadosEmpresaDto>& empresa = injector.get<AppController>()->dadosEmpresa())
            ApiIFoodCredenciais::definirPelaEmpresa(empresa->cpfCnpj);
        // Each visit starts the tax-data poller when its settings name this device, so a
        // restarted application keeps the products in step.
        if (std::shared_ptr<SincronizacaoDorvakPolling> dorvak = injector.getIfBound<SincronizacaoDorvakPolling>()) {
            try {
                dorvak->start();
            } catch (const std::exception& falha) {
                Logger::saveLogFile(falha);
            }
        }
        // The marketplace's orders are polled once its integration is on; each pass checks the
        // settings again and stops the poller when they say so.
        try {
            const std::optional<ConfiguracaoIFoodDto> iFood = injector.get<ConfiguracaoIFoodService>()->get();
            if (iFood && iFood->iFoodHabilitado) injector.get<AppController>()->pollingIFood().start();
        } catch (const std::exception& falha) {
            Logger::saveLogFile(falha);
        }
        // The same for the online catalogue's and digital menu's orders.
        try {
            const std::optional<ConfiguracaoCatalogoDto> catalogo = injector.get<ConfiguracaoCatalogoService>()->get();
            if (catalogo && (catalogo->habilitado || catalogo->menuDigitalHabilitado))
                injector.get<AppController>()->pollingCatalogoOnline().start();
        } catch (const std::exception& falha) {
            Logger::saveLogFile(falha);
        }
        // The driver app's delivered orders are polled while a driver uses it.
        try {
            injector.get<AppController>()->pollingRovix().iniciar(injector.get<IEntregadorService>()->getAll());
        } catch (const std::exception& falha) {
            Logger::saveLogFile(falha);
        }
        return new DashboardPage(*injector.get<AppController>(), injector.get<IConfigMesasComandasService>(),
                                 {injector.get<IConfigAutoatendimentoService>(), injector.get<IContaDigitalConfigService>()},
                                 injector.get<DashboardAlertasController>());
    })};
}
