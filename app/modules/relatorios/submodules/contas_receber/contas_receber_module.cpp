/*
 * Wires the receivables report into the injector and the router. The local repository feeds the
 * service, and the service and the settings repository feed the controller, which the page
 * receives. AppController, IConfigComprovantesService and DispositivoClienteService are not bound
 * here, so the injector must find them elsewhere.
 */
#include "app/modules/relatorios/submodules/contas_receber/contas_receber_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/relatorios/submodules/contas_receber/pages/contas_receber_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ContasReceberModule::binds() const {
    return {Bind::lazySingleton<ContasReceberRepositoryLocal>(
                [](Injector&) { return std::make_shared<ContasReceberRepositoryLocal>(); }),
            Bind::lazySingleton<FinanceiroConfigRepositoryLocal>(
                [](Injector&) { return std::make_shared<FinanceiroConfigRepositoryLocal>(); }),
            Bind::lazySingleton<ContasReceberService>(
                [](Injector& i) { return std::make_shared<ContasReceberService>(i.get<ContasReceberRepositoryLocal>()); }),
            Bind::lazySingleton<ContasReceberController>([](Injector& i) {
                // The controller borrows AppController as a raw pointer, so the application object
                // must outlive it. No query executor is given, which leaves the default one.
                return std::make_shared<ContasReceberController>(ContasReceberController::Servicos{
                    i.get<ContasReceberService>(), i.get<FinanceiroConfigRepositoryLocal>(), i.get<AppController>().get(),
                    i.get<IConfigComprovantesService>()});
            })};
}

std::vector<ModuleRoute> ContasReceberModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new ContasReceberPage(i.get<ContasReceberController>(), i.get<AppController>().get(),
                                     i.get<DispositivoClienteService>());
    })};
}
