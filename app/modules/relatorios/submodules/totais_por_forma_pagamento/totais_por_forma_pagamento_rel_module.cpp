/*
 * Wires the two report pages to their controllers and to the service that groups the movements.
 * The injector builds the objects on demand: the totals keep one shared controller, while the
 * operations page gets a new one per opening. The routes then hand these to the pages, and the
 * group to show travels in the route's arguments.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/totais_por_forma_pagamento_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/operacoes_por_forma_pagamento_rel_page.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/totais_por_forma_pagamento_rel_page.h"
#include "app/shared/router/injector.h"

// The repositories, the app controller and the device and receipt services are not bound here; the
// injector must be able to resolve them from elsewhere.
std::vector<Binding> TotaisPorFormaPagamentoRelModule::binds() const {
    return {Bind::lazySingleton<TotaisPorFormaPagamentoRelService>([](Injector& i) {
                // This order decides the order of the lines inside each group: deposits,
                // withdrawals, sales.
                return std::make_shared<TotaisPorFormaPagamentoRelService>(TotaisPorFormaPagamentoRelService::Fontes{
                    i.get<SuprimentoRepositoryLocal>(), i.get<SangriaRepositoryLocal>(), i.get<VendaRepositoryLocal>()});
            }),
            Bind::lazySingleton<TotaisPorFormaPagamentoRelController>([](Injector& i) {
                // The controller receives the app controller as a plain pointer and does not keep
                // it alive.
                return std::make_shared<TotaisPorFormaPagamentoRelController>(TotaisPorFormaPagamentoRelController::Servicos{
                    i.get<TotaisPorFormaPagamentoRelService>(), i.get<AppController>().get()});
            }),
            // Each opening of a group's operations starts from its own arguments.
            Bind::factory<OperacoesPorFormaPagamentoRelController>([](Injector& i) {
                return std::make_shared<OperacoesPorFormaPagamentoRelController>(
                    OperacoesPorFormaPagamentoRelController::Servicos{i.get<AppController>().get(),
                                                                      i.get<IConfigComprovantesService>()});
            })};
}

// The second path must match the one a totals row opens, "./totais_por_forma_pagamento_operacoes".
std::vector<ModuleRoute> TotaisPorFormaPagamentoRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"),
                               [](Injector& i, const RouteArgs&) -> QWidget* {
                                   // No route callback is passed, so the page opens a group's
                                   // operations through the module router. Since the controller is
                                   // a lazy singleton, pages built while it lives share its state.
                                   return new TotaisPorFormaPagamentoRelPage(i.get<TotaisPorFormaPagamentoRelController>(),
                                                                             i.get<AppController>().get(),
                                                                             i.get<DispositivoClienteService>());
                               }),
            ModuleRoute::child(QStringLiteral("/totais_por_forma_pagamento_operacoes"),
                               [](Injector& i, const RouteArgs& args) -> QWidget* {
                                   // daRota() reads the group from the arguments and throws an
                                   // AppException when it is missing, so this route cannot be
                                   // opened by its path alone.
                                   return OperacoesPorFormaPagamentoRelPage::daRota(
                                       i.get<OperacoesPorFormaPagamentoRelController>(), args.data);
                               })};
}
