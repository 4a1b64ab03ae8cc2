/*
 * Wires the two receipt settings pages to their controllers and routes. Opening a route asks the
 * injector for the page's controller, which is built around the IConfigComprovantesService that
 * the imported module provides. The attendance number route also passes on the caller's optional
 * callback and whether the centralised base is active.
 */
#include "app/modules/administrativo/config_comprovantes/config_comprovantes_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/config_comprovantes/pages/config_comprovantes_page.h"
#include "app/modules/administrativo/config_comprovantes/pages/config_numero_atendimento_page.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigComprovantesModule::binds() const {
    return {
        Bind::perPage<ConfigComprovantesController>(
            [](Injector& i) { return std::make_shared<ConfigComprovantesController>(i.get<IConfigComprovantesService>()); }),
        Bind::perPage<ConfigNumeroAtendimentoController>(
            [](Injector& i) { return std::make_shared<ConfigNumeroAtendimentoController>(i.get<IConfigComprovantesService>()); }),
    };
}

// Without this import the injector has no receipt settings service to give to either controller.
std::vector<std::shared_ptr<Module>> ConfigComprovantesModule::imports() const {
    return {std::make_shared<ComprovanteExportModule>()};
}

std::vector<ModuleRoute> ConfigComprovantesModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new ConfigComprovantesPage(i.get<ConfigComprovantesController>());
                           }),
        ModuleRoute::child(QStringLiteral("/config_numero_atendimento"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Stays empty when the route data has no "onSaved" or holds another
                               // type: a missing key gives an invalid QVariant, which cannot be
                               // converted. An empty callback is a valid outcome, as the
                               // controller then stores the settings itself.
                               OnSavedConfigComprovantes onSaved;
                               const QVariant dado = args.data.value(QStringLiteral("onSaved"));
                               if (dado.canConvert<OnSavedConfigComprovantes>()) onSaved = dado.value<OnSavedConfigComprovantes>();
                               // The state of the centralised base is read when the page is built.
                               return new ConfigNumeroAtendimentoPage(i.get<ConfigNumeroAtendimentoController>(),
                                                                      i.get<AppController>()->baseCentralizada().ativada(),
                                                                      std::move(onSaved));
                           }),
    };
}
