#pragma once

#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/routed_root_module.h"
#include "testing/flow_testing.h"

// The catalogue's screens on a real database, reached by their routes as the settings menu
// opens them, in a main window.
class CatalogoScreenTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<RoutedRootModule>(
            app, std::vector{ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>()),
                             ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>())});
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
