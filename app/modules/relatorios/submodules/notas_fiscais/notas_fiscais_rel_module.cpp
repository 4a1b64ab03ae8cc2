/*
 * Wires the report into the router: one binding builds the controller from the injector's
 * services, and the "/" route builds a page around it.
 */
#include "app/modules/relatorios/submodules/notas_fiscais/notas_fiscais_rel_module.h"

#include "app/app_controller.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/modules/relatorios/submodules/notas_fiscais/pages/notas_fiscais_rel_page.h"
#include "app/shared/router/injector.h"

std::vector<Binding> NotasFiscaisRelModule::binds() const {
    return {Bind::lazySingleton<NotasFiscaisRelController>([](Injector& i) {
        // `executarConsulta` is left out, so queries run on the worker pool. The application
        // controller goes in as a plain pointer and must outlive this one.
        return std::make_shared<NotasFiscaisRelController>(NotasFiscaisRelController::Servicos{
            i.get<NotaFiscalRepositoryLocal>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> NotasFiscaisRelModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new NotasFiscaisRelPage(i.get<NotasFiscaisRelController>(), i.get<AppController>().get(),
                                       PaginaRelatorio::filtroPeriodo(args));
    })};
}
