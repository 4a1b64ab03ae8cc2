#pragma once

#include <memory>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/shared/testdata/routed_screen_test.h"

// The settings screens reached by their routes under "/configuracoes", as the settings menu
// opens them, over the database fixture `DatabaseTest`, with the application controller bound
// at the root (nobody logged in until a test says so).
template <class DatabaseTest>
class ConfiguracoesScreenTest : public RoutedScreenTest<DatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
        std::vector<Binding> binds() const override { return {Bind::instance(app_)}; }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>())};
        }

    private:
        std::shared_ptr<AppController> app_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
