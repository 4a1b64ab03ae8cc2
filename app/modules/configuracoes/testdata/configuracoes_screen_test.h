#pragma once

#include <memory>

#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/routed_root_module.h"

// The settings screens reached by their routes under "/configuracoes", as the settings menu
// opens them, over the database fixture `DatabaseTest`, with the application controller bound
// at the root (nobody logged in until a test says so).
template <class DatabaseTest>
class ConfiguracoesScreenTest : public RoutedScreenTest<DatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override {
        return std::make_shared<RoutedRootModule>(
            app, std::vector{ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>())});
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
