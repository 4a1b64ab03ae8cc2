/*
 * Wires the device picker into the router: one binding builds the search controller over the
 * device service, and one route opens the page. The route's builder resolves the controller and
 * this device's id, so the page receives both ready and looks nothing up itself.
 */
#include "app/modules/administrativo/dispositivo_cliente/dispositivo_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/pages/dispositivo_cliente_busca_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> DispositivoModule::binds() const {
    // DispositivoClienteService is not bound in this list, so the injector has to find it in
    // another binding.
    return {Bind::lazySingleton<DispositivoClienteBuscaController>([](Injector& i) {
        return std::make_shared<DispositivoClienteBuscaController>(i.get<DispositivoClienteService>());
    })};
}

std::vector<ModuleRoute> DispositivoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/buscar"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // Read before the list is built, so this device's mark is right from the first frame.
        const QString idDispositivoAtual = i.get<AppController>()->baseCentralizada().idDispositivo();
        return new DispositivoClienteBuscaPage(i.get<DispositivoClienteBuscaController>(), idDispositivoAtual);
    })};
}
