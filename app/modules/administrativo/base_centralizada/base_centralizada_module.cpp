/*
 * Tells the router how to build this module's controllers and pages. Two controllers are
 * registered as per-page bindings, put together from services that the injector resolves. The
 * route builders then ask the same injector for those controllers when they create a page widget,
 * so the type named in a route has to match a binding. The cloud environment page is the
 * exception, as its controller is created inside the route builder.
 */
#include "app/modules/administrativo/base_centralizada/base_centralizada_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/controllers/sincronizacao_base_centralizada_controller.h"
#include "app/modules/administrativo/base_centralizada/pages/ambiente_servidor_cloud_page.h"
#include "app/modules/administrativo/base_centralizada/pages/identificacao_base_centralizada_page.h"
#include "app/modules/administrativo/base_centralizada/pages/sincronizacao_base_centralizada_page.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"

std::vector<Binding> BaseCentralizadaModule::binds() const {
    return {
        Bind::perPage<SincronizacaoBaseCentralizadaController>([](Injector& i) {
            // Arguments follow the constructor's order. The AppController is passed dereferenced,
            // so this argument gives the controller no share in its ownership, while the services
            // go in as the pointers the injector returned.
            return std::make_shared<SincronizacaoBaseCentralizadaController>(
                i.get<BaseCentralizadaService>(), i.get<DispositivoClienteService>(), *i.get<AppController>(),
                i.get<ConfiguracaoCatalogoService>());
        }),
        Bind::perPage<IdentificacaoBaseCentralizadaController>([](Injector& i) {
            return std::make_shared<IdentificacaoBaseCentralizadaController>(i.get<DispositivoClienteService>());
        }),
    };
}

std::vector<ModuleRoute> BaseCentralizadaModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The page receives the jump to the login screen as a callback,
                               // which keeps that route name here rather than in the page.
                               return new SincronizacaoBaseCentralizadaPage(
                                   i.get<SincronizacaoBaseCentralizadaController>(),
                                   [] { Modular::instance().navigate(QStringLiteral("/operador/login")); });
                           }),
        ModuleRoute::child(QStringLiteral("/identificacao_base_centralizada"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Both values come out of the route data as variants. A missing
                               // "dispositivoCliente" gives a default-constructed
                               // DispositivoClienteDto and a missing "serial" an empty string, so
                               // opening the route without data still builds the page.
                               return new IdentificacaoBaseCentralizadaPage(
                                   i.get<IdentificacaoBaseCentralizadaController>(),
                                   args.data.value(QStringLiteral("dispositivoCliente")).value<DispositivoClienteDto>(),
                                   args.data.value(QStringLiteral("serial")).toString());
                           }),
        ModuleRoute::child(QStringLiteral("/ambiente_servidor_cloud"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // Made here, not bound: the onboarding's module binds the same controller.
                               return new AmbienteServidorCloudPage(std::make_shared<AmbienteServidorCloudController>(
                                   i.get<BaseCentralizadaService>(), i.get<AppController>()->baseCentralizada()));
                           }),
    };
}
