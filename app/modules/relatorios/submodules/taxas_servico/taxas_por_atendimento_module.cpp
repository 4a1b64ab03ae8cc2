/*
 * Wires the report into the app: one binding builds the controller with its repository and
 * services, and one route opens the page around the controller obtained from the injector.
 */
#include "app/modules/relatorios/submodules/taxas_servico/taxas_por_atendimento_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/taxas_servico/pages/taxas_por_atendimento_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> TaxasPorAtendimentoModule::binds() const {
    return {Bind::lazySingleton<TaxasPorAtendimentoController>([](Injector& i) {
        // AppController goes in as a raw pointer, so this controller does not keep it alive.
        return std::make_shared<TaxasPorAtendimentoController>(
            std::make_shared<TaxasPorAtendimentoRepositoryLocal>(),
            TaxasPorAtendimentoController::Servicos{i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> TaxasPorAtendimentoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return new TaxasPorAtendimentoPage(i.get<TaxasPorAtendimentoController>());
    })};
}
