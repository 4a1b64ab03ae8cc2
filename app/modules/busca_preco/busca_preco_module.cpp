#include "app/modules/busca_preco/busca_preco_module.h"

#include "app/app_controller.h"
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo_factory.h"
#include "app/modules/busca_preco/pages/busca_preco_page.h"
#include "app/shared/api/vinculacao_api.h"
#include "app/shared/router/injector.h"

std::vector<Binding> BuscaPrecoModule::binds() const {
    return {
        Bind::lazySingleton<BuscaPrecoVinculacaoRepository>(),
        Bind::lazySingleton<BuscaPrecoConfigRepository>(),
        Bind::lazySingleton<BuscaPrecoVinculacaoService>([](Injector& i) {
            return std::make_shared<BuscaPrecoVinculacaoService>(i.get<BuscaPrecoVinculacaoRepository>(),
                                                                 i.getIfBound<IBuscaPrecoVinculacaoSincService>(),
                                                                 std::make_shared<VinculacaoApi>(),
                                                                 contextoVinculacaoAplicativo(i.get<AppController>()));
        }),
        Bind::lazySingleton<BuscaPrecoConfigService>([](Injector& i) {
            return std::make_shared<BuscaPrecoConfigService>(i.get<BuscaPrecoConfigRepository>(),
                                                             i.getIfBound<IBuscaPrecoConfigSincService>());
        }),
        Bind::perPage<BuscaPrecoController>([](Injector& i) {
            return std::make_shared<BuscaPrecoController>(i.get<BuscaPrecoVinculacaoService>(), i.get<BuscaPrecoConfigService>());
        }),
    };
}

std::vector<ModuleRoute> BuscaPrecoModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* { return new BuscaPrecoPage(i.get<BuscaPrecoController>()); }),
    };
}
