#pragma once

#include <memory>
#include <vector>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/shared/router/module.h"

// The root a screen test routes from: the application controller bound, a placeholder home
// on "/" and the feature modules under test mounted beside it.
class RoutedRootModule : public Module {
public:
    RoutedRootModule(std::shared_ptr<AppController> app, std::vector<ModuleRoute> mounts)
        : app_(std::move(app)), mounts_(std::move(mounts)) {}

    std::vector<Binding> binds() const override { return {Bind::instance(app_)}; }
    std::vector<ModuleRoute> routes() const override {
        std::vector<ModuleRoute> routes{
            ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início")))};
        routes.insert(routes.end(), mounts_.begin(), mounts_.end());
        return routes;
    }

private:
    std::shared_ptr<AppController> app_;
    std::vector<ModuleRoute> mounts_;
};
