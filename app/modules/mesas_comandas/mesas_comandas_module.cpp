/*
 * Wires the tables and tabs feature into the router. When a route is opened, its lambda takes the
 * shared services from the Injector, builds the controller that goes with the page and returns the
 * page. The main screen gets its controller through the per-page binding, while the finishing and
 * tab location screens build theirs inside the route. The main route also asks for the controller
 * of the failed orders, so the import below has to stay with it.
 */
#include "app/modules/mesas_comandas/mesas_comandas_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/integracoes_pedido_error_export_module.h"
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/pages/finalizar_atendimentos_page.h"
#include "app/modules/mesas_comandas/submodules/localizacao_comanda/pages/localizacao_comanda_page.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"

std::vector<Binding> MesasComandasModule::binds() const {
    return {
        // A fresh state on every visit of the screen, released when it closes.
        Bind::perPage<MesasComandasController>([](Injector& i) {
            // The config and operador closures below each copy this pointer, so the AppController
            // lives at least as long as they do.
            std::shared_ptr<AppController> app = i.get<AppController>();
            MesasComandasController::Dependencias d;
            d.mesaComandaService = i.get<IMesaComandaService>();
            d.atendimentoService = i.get<IVendaAtendimentoService>();
            // Built here over a local repository rather than taken from the injector, so each
            // controller has its own instance; just the sync service under it is injected.
            d.comandaConfigService = std::make_shared<ComandaConfigService>(
                std::make_shared<ComandaConfigRepositoryLocal>(), i.get<IComandaConfigSincService>());
            d.pedidoErrorService = i.get<IIntegracoesPedidoErrorService>();
            d.comprovanteService = i.get<IComprovanteService>();
            d.configComprovantesService = i.get<IConfigComprovantesService>();
            // Passed as functions, not values: the settings and the operator are read at each
            // call, so a change made while the screen is open is seen.
            d.config = [app] { return app->configMesasComandas(); };
            d.operador = [app] { return app->operador(); };
            d.mesaSinc = i.get<IMesaConfigSincService>();
            d.atendimentoSinc = i.get<IVendaAtendimentoSincService>();
            // The one dependency asked for with getIfBound: the screen has to open where no
            // IVendaSincService is bound too.
            d.vendaSinc = i.getIfBound<IVendaSincService>();
            return std::make_shared<MesasComandasController>(std::move(d));
        }),
    };
}

// The error badge opens the failed digital-menu orders.
std::vector<std::shared_ptr<Module>> MesasComandasModule::imports() const {
    return {std::make_shared<IntegracoesPedidoErrorExportModule>()};
}

std::vector<ModuleRoute> MesasComandasModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"),
                               [](Injector& i, const RouteArgs&) {
                                   auto* page = new MesasComandasPage(i.get<MesasComandasController>(),
                                                                      i.get<IOrdemPagamentoConfigPosService>());
                                   // Given after construction because the page's constructor does
                                   // not take it. A click on the badge before this would only
                                   // count the orders again.
                                   page->setPedidosComErro(i.get<IntegracoesPedidoErrorController>());
                                   return page;
                               }),
            // A new list at every opening.
            ModuleRoute::child(QStringLiteral("/finalizar_comandas"),
                               [](Injector& i, const RouteArgs&) {
                                   // Service and controller are made here and handed down to the
                                   // page, with no binding that could keep them for a later visit.
                                   auto servico = std::make_shared<FinalizarAtendimentosService>(
                                       std::make_shared<FinalizarAtendimentosRepository>(), i.get<IVendaService>());
                                   return new FinalizarAtendimentosPage(
                                       std::make_shared<FinalizarAtendimentosController>(std::move(servico)));
                               }),
            // Answers the chosen table's number; nothing when left without one.
            ModuleRoute::child(QStringLiteral("/localizacao_comanda"), [](Injector& i, const RouteArgs&) {
                // Held weakly, unlike in the binding above, so the controller's closure does not
                // prolong the life of the AppController.
                const std::weak_ptr<AppController> app = i.get<AppController>();
                auto controller = std::make_shared<LocalizacaoComandaController>(
                    [app] {
                        // An application already gone gives false, the same answer as one without
                        // the tables and tabs settings; true needs both the application and its
                        // settings.
                        const auto a = app.lock();
                        return a && a->configMesasComandas().has_value();
                    },
                    std::make_shared<MesaConfigService>(std::make_shared<MesaConfigRepositoryLocal>(),
                                                        i.get<IMesaConfigSincService>()),
                    i.get<IMesaComandaService>());
                return new LocalizacaoComandaPage(std::move(controller));
            })};
}
