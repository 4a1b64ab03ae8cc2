/*
 * Wires the settings screen into the router: one per-page controller, two routes to the same page
 * that differ in the first-steps flag, and three mounted submodules. The controller opens those
 * submodules by relative path, so their names here and in its pushNamed calls must change
 * together.
 */
#include "app/modules/administrativo/config_mesas_comandas/config_mesas_comandas_module.h"

#include "app/modules/administrativo/config_mesas_comandas/pages/config_mesas_comandas_page.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/comanda_config_module.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/mesa_config_module.h"
#include "app/modules/administrativo/config_taxa_servico/config_taxa_servico_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ConfigMesasComandasModule::binds() const {
    return {
        Bind::perPage<ConfigMesasComandasController>([](Injector& i) {
            // Both services are asked of the injector when a page's controller is built, so they
            // must be resolvable by then.
            return std::make_shared<ConfigMesasComandasController>(i.get<IConfigMesasComandasService>(),
                                                                   i.get<IVendaAtendimentoService>());
        }),
    };
}

std::vector<ModuleRoute> ConfigMesasComandasModule::routes() const {
    // Returns a page builder with the flag captured by value, as the builder runs after routes()
    // has returned.
    const auto pagina = [](bool primeirosPassos) {
        return [primeirosPassos](Injector& i, const RouteArgs&) -> QWidget* {
            return new ConfigMesasComandasPage(i.get<ConfigMesasComandasController>(), primeirosPassos);
        };
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), pagina(false)),
        ModuleRoute::child(QStringLiteral("/primeiros_passos"), pagina(true)),
        ModuleRoute::mount(QStringLiteral("/mesa_config"), std::make_shared<MesaConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/comanda_config"), std::make_shared<ComandaConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/taxa_servico"), std::make_shared<ConfigTaxaServicoModule>()),
    };
}
