#pragma once

#include "app/modules/produto/produto_module.h"
#include "app/testdata/routed_root_module.h"

// The root the product screens are reached from in their tests: a start page and the real
// product module at "/produto".
class ProdutoRotasTestModule : public RoutedRootModule {
public:
    ProdutoRotasTestModule()
        : RoutedRootModule(std::make_shared<AppController>(),
                           {ModuleRoute::mount(QStringLiteral("/produto"), std::make_shared<ProdutoModule>())}) {}
};
