#pragma once

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/ponto_impressao_config/ponto_impressao_config_module.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/dorvak/dorvak_bindings.h"
#include "app/modules/produto/produto_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/testdata/routed_root_module.h"

// The root the product screens are reached from in their tests: a start page, the real product
// module at "/produto", the unit and print-point lists its form picks from, over what the application's root
// gives the form (its controller on the test's database, the self-service settings and the
// print points, the tax-data service).
class ProdutoRotasTestModule : public RoutedRootModule {
public:
    explicit ProdutoRotasTestModule(std::shared_ptr<AppController> app = nullptr)
        : RoutedRootModule(app ? std::move(app) : std::make_shared<AppController>(localAppControllerServices()),
                           {ModuleRoute::mount(QStringLiteral("/produto"), std::make_shared<ProdutoModule>()),
                            ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>()),
                            ModuleRoute::mount(QStringLiteral("/configuracoes/ponto_impressao_config"),
                                               std::make_shared<PontoImpressaoConfigModule>())}) {}

    std::vector<Binding> binds() const override {
        std::vector<Binding> binds = RoutedRootModule::binds();
        binds.push_back(Bind::lazySingleton<ConfigAutoatendimentoService>(As<IConfigAutoatendimentoService>{}));
        for (Binding& binding : DorvakBindings::binds()) binds.push_back(std::move(binding));
        return binds;
    }
    std::vector<std::shared_ptr<Module>> imports() const override { return {std::make_shared<ComprovanteExportModule>()}; }
};
