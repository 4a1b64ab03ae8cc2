/*
 * Wires the device settings page to its controller, services and repositories. The route asks the
 * injector for a controller, which pulls in the services, which in turn pull in the repositories.
 * Services and repositories are created on first use and then shared, while the controller belongs
 * to one page opening.
 */
#include "app/modules/administrativo/config_dispositivo/config_dispositivo_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_dispositivo/pages/config_dispositivo_page.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigDispositivoModule::binds() const {
    // The fiscal-note service and repository, the receipt settings and the application controller
    // are requested below but not bound here, so the injector must find them in imported or
    // enclosing modules.
    return {
        Bind::lazySingleton<ConfigDispositivoRepository>(),
        Bind::lazySingleton<AuditoriaRepositoryLocal>(),
        Bind::lazySingleton<ConfigDispositivoService>([](Injector& i) {
            // The audit repository is a singleton, so the service and the controller work with the
            // same instance.
            return std::make_shared<ConfigDispositivoService>(i.get<ConfigDispositivoRepository>(),
                                                              i.get<NotaFiscalRepositoryLocal>(),
                                                              i.get<AuditoriaRepositoryLocal>());
        }),
        Bind::perPage<ConfigDispositivoController>([](Injector& i) {
            // The application controller is passed as a raw pointer: the page's controller does
            // not own it and relies on it living longer.
            return std::make_shared<ConfigDispositivoController>(ConfigDispositivoController::Servicos{
                .configDispositivo = i.get<ConfigDispositivoService>(),
                .notaFiscal = i.get<NotaFiscalService>(),
                .auditoria = i.get<AuditoriaRepositoryLocal>(),
                .configComprovantes = i.get<IConfigComprovantesService>(),
                .app = i.get<AppController>().get()});
        }),
    };
}

std::vector<std::shared_ptr<Module>> ConfigDispositivoModule::imports() const {
    return {std::make_shared<ComprovanteExportModule>()};
}

std::vector<ModuleRoute> ConfigDispositivoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ConfigDispositivoPage(i.get<ConfigDispositivoController>());
    })};
}
