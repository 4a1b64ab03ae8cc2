#pragma once

#include "app/app_module_provisorio.h"
#include "app/modules/produto/produto_module.h"

// The root the product screens are reached from in their tests: a start page and the real
// product module at "/produto".
class ProdutoRotasTestModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/produto"), std::make_shared<ProdutoModule>())};
    }
};
