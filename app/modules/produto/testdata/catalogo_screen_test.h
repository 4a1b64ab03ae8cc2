#pragma once

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

// The catalogue's screens on a real database, reached by their routes as the settings menu
// opens them, in a main window.
class CatalogoScreenTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
        std::vector<Binding> binds() const override { return {Bind::instance(app_)}; }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>()),
                    ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>())};
        }

    private:
        std::shared_ptr<AppController> app_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
