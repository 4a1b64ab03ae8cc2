/*
 * Binds the iFood settings screen and the services behind it, and gives the module its routes. The
 * settings, merchant and menu-run services are lazy singletons exported along with the local
 * repository, while the catalogue service is bound without export and the controller is bound per
 * page. The factories pull their dependencies from the injector when they run, and the marketplace
 * services share the one settings service. The controller gets the application's poller, alert and
 * centralised-base state as callbacks, so it never handles AppController itself.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/i_configuracao_ifood_sinc_service.h"
#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/cardapio_ifood_module.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/catalog_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/pages/configuracao_ifood_page.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfiguracaoIFoodModule::binds() const {
    return {
        Bind::lazySingleton<ConfiguracaoIFoodRepositoryLocal>(As<IConfiguracaoIFoodRepositoryLocal>{}).exportedBinding(),
        // The cloud exchange is the sync registry's; without it the settings stay local.
        Bind::lazySingleton<ConfiguracaoIFoodService>([](Injector& i) {
            return std::make_shared<ConfiguracaoIFoodService>(i.get<IConfiguracaoIFoodRepositoryLocal>(),
                                                              i.getIfBound<IConfiguracaoIFoodSincService>());
        }).exportedBinding(),
        Bind::lazySingleton<MerchantIFoodService>(As<IMerchantIFoodService>{}, [](Injector& i) {
            return std::make_shared<MerchantIFoodService>(i.get<ConfiguracaoIFoodService>());
        }).exportedBinding(),
        Bind::lazySingleton<CatalogIFoodService>(As<ICatalogIFoodService>{}, [](Injector& i) {
            return std::make_shared<CatalogIFoodService>(i.get<ConfiguracaoIFoodService>());
        }),
        // The menu run, for every screen that starts one (the board, the menu page, these settings).
        Bind::lazySingleton<SincronizacaoIFoodService>(As<ISincronizacaoIFoodService>{}, [](Injector& i) {
            // The database goes in as a callable, so the handle is fetched when it is called and
            // not when the binding is resolved. None of the product services is bound in this
            // list; the injector must be able to reach them by the time this singleton is first
            // asked for.
            return SincronizacaoIFoodService::criar([] { return SQFLiteHelper().getDb(); }, i.get<ConfiguracaoIFoodService>(),
                                                    i.get<ProdutoService>(), i.get<ProdGrupoService>(),
                                                    i.get<ProdFotoService>(), i.get<ProdComplementoRepositoryLocal>(),
                                                    i.get<ProdComplementoItemRepositoryLocal>(),
                                                    i.get<ProdComposicaoItemService>());
        }).exportedBinding(),
        Bind::perPage<ConfiguracaoIFoodController>([](Injector& i) {
            ConfiguracaoIFoodController::Servicos s;
            s.configuracao = i.get<ConfiguracaoIFoodService>();
            s.merchant = i.get<IMerchantIFoodService>();
            s.catalogos = i.get<ICatalogIFoodService>();
            s.sincronizacao = i.get<ISincronizacaoIFoodService>();
            // Read through a callback on every call, because the centralised base can change state
            // while the screen is open; a bool copied here would freeze the answer.
            s.baseCentralizadaAtiva = [] { return BaseCentralizadaState::ativada(); };
            s.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
            // The device service is resolved once, when the controller is built, and kept alive by
            // the capture. The query itself runs at each call, on whichever thread calls it, which
            // for load() is the worker.
            s.dispositivos = [dispositivos = i.get<DispositivoClienteService>()] { return dispositivos->getAll(); };
            // A guarded pointer, not an owning one: the page's controller does not prolong the
            // application object's life, and the pointer turns null when that object is destroyed,
            // so the four callbacks below test it first.
            const QPointer<AppController> app(i.get<AppController>().get());
            // With the application object gone this answers false, so salvar() ends there without
            // announcing a stop.
            s.pollingRodando = [app] { return app && !app->pollingIFood().stopped(); };
            s.iniciarPolling = [app] {
                if (app) app->pollingIFood().start();
            };
            s.pararPolling = [app] {
                if (app) app->pollingIFood().stop();
            };
            s.pararAvisoSonoro = [app] {
                if (app) app->avisoSonoroController().stop(EnumIntegrador::iFood, true);
            };
            return std::make_shared<ConfiguracaoIFoodController>(std::move(s));
        }),
    };
}

std::vector<ModuleRoute> ConfiguracaoIFoodModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new ConfiguracaoIFoodPage(i.get<ConfiguracaoIFoodController>());
                           }),
        ModuleRoute::mount(QStringLiteral("/cardapio_ifood"), std::make_shared<CardapioIFoodModule>()),
    };
}
