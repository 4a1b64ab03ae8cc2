/*
 * Wires the print point screens: how their controllers are made and which page each route opens.
 * The search controller is one shared instance, used by the list, by the picker and by the
 * registration controller, so all three work on the same object. Four routes are served by two
 * page builders, told apart by a captured flag or by the route's data.
 */
#include "app/modules/administrativo/ponto_impressao_config/ponto_impressao_config_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_page.h"
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_cadastro_page.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service_factory.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PontoImpressaoConfigModule::binds() const {
    return {
        Bind::lazySingleton<PontoImpressaoConfigBuscaController>(
            [](Injector& i) { return std::make_shared<PontoImpressaoConfigBuscaController>(i.get<IPontoImpressaoConfigService>()); }),
        // The registration's service also moves products between points, so it is made with the
        // catalogue; the receipt engine's exported one (bound at the root with the receipt
        // services used here) reads the points only.
        Bind::perPage<PontoImpressaoConfigCadastroController>([](Injector& i) {
            // The shared search controller is passed in beside a service built with
            // ProdutoService, which the service's product queries require.
            return std::make_shared<PontoImpressaoConfigCadastroController>(
                novoPontoImpressaoConfigService(i, i.get<ProdutoService>()), i.get<PontoImpressaoConfigBuscaController>(),
                i.get<IComprovanteService>(), i.get<IConfigComprovantesService>());
        }),
    };
}

std::vector<ModuleRoute> PontoImpressaoConfigModule::routes() const {
    // Returns a page builder with the flag copied into it, because the builder runs long after
    // this call has ended: false gives the plain list, true the picker.
    const auto lista = [](bool selecionar) {
        return [selecionar](Injector& i, const RouteArgs&) -> QWidget* {
            return new PontoImpressaoConfigBuscaPage(i.get<PontoImpressaoConfigBuscaController>(), selecionar);
        };
    };
    const auto cadastro = [](Injector& i, const RouteArgs& args) -> QWidget* {
        // Stays empty unless the route brings a convertible "dto", so "/adicionar" and
        // "/atualizar" can share this builder and the data alone tells a new point from an
        // existing one.
        std::optional<PontoImpressaoConfigDto> dto;
        const QVariant dado = args.data.value(QStringLiteral("dto"));
        if (dado.canConvert<PontoImpressaoConfigDto>()) dto = dado.value<PontoImpressaoConfigDto>();
        const bool podeDeletar = args.data.value(QStringLiteral("podeDeletar"), true).toBool();
        // The centralised base state is read once, as the page is built, and passed as a plain
        // value.
        return new PontoImpressaoConfigCadastroPage(i.get<PontoImpressaoConfigCadastroController>(), dto, podeDeletar,
                                                    i.get<AppController>()->baseCentralizada().ativada());
    };
    return {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro),
    };
}
