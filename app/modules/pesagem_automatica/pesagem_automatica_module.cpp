/*
 * Wires the settings screen together: repositories feed the services, the services feed the
 * controller, and the route builds the page around that controller. Repositories and services are
 * shared singletons created on first use, while the controller belongs to one page.
 */
#include "app/modules/pesagem_automatica/pesagem_automatica_module.h"

#include "app/app_controller.h"
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo_factory.h"
#include "app/modules/pesagem_automatica/pages/pesagem_automatica_page.h"
#include "app/shared/api/vinculacao_api.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PesagemAutomaticaModule::binds() const {
    return {
        Bind::lazySingleton<PesagemAutomaticaVinculacaoRepository>(),
        Bind::lazySingleton<PesagemAutomaticaConfigRepository>(),
        Bind::lazySingleton<PesagemAutomaticaVinculacaoService>([](Injector& i) {
            // The synchronisation service is looked up with getIfBound because it need not be
            // registered; the repository and the app controller are requested with get, as
            // required dependencies.
            return std::make_shared<PesagemAutomaticaVinculacaoService>(i.get<PesagemAutomaticaVinculacaoRepository>(),
                                                                        i.getIfBound<IPesagemAutomaticaVinculacaoSincService>(),
                                                                        std::make_shared<VinculacaoApi>(),
                                                                        contextoVinculacaoAplicativo(i.get<AppController>()));
        }),
        Bind::lazySingleton<PesagemAutomaticaConfigService>([](Injector& i) {
            return std::make_shared<PesagemAutomaticaConfigService>(i.get<PesagemAutomaticaConfigRepository>(),
                                                                    i.getIfBound<IPesagemAutomaticaConfigSincService>());
        }),
        Bind::perPage<PesagemAutomaticaController>([](Injector& i) {
            // Bound per page because the controller holds unsaved edits. A shared one would bring
            // an abandoned edit back at the next opening.
            return std::make_shared<PesagemAutomaticaController>(i.get<PesagemAutomaticaVinculacaoService>(),
                                                                 i.get<PesagemAutomaticaConfigService>());
        }),
    };
}

std::vector<ModuleRoute> PesagemAutomaticaModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
            // The page takes a share in the controller it is given, so the controller lives at
            // least as long as the page needs it.
            return new PesagemAutomaticaPage(i.get<PesagemAutomaticaController>());
        }),
    };
}
