/*
 * Registers the report's controller as a lazy singleton and opens its page at "/", the page
 * getting that controller from the injector.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/deliveries_finalizados_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/deliveries_finalizados/pages/deliveries_finalizados_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DeliveriesFinalizadosModule::binds() const {
    return {Bind::lazySingleton<DeliveriesFinalizadosController>([](Injector& i) {
        // The repository is made here and handed to this controller alone; AppController goes in
        // as a raw pointer, so the binding does not keep it alive.
        return std::make_shared<DeliveriesFinalizadosController>(
            std::make_shared<DeliveriesFinalizadosRepository>(),
            DeliveriesFinalizadosController::Servicos{i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> DeliveriesFinalizadosModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new DeliveriesFinalizadosPage(i.get<DeliveriesFinalizadosController>());
    })};
}
