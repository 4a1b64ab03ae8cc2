#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

#include "app/shared/router/binding.h"
#include "app/shared/router/route_guard.h"

class QWidget;

// What a page factory receives: the path it was opened with and the route data.
struct RouteArgs {
    QString path;
    QVariantMap data;
};

class Module;

// One entry of a module's route table: a page built on demand, or a mounted module whose
// routes are relative to this path.
struct ModuleRoute {
    QString path;
    std::function<QWidget*(Injector&, const RouteArgs&)> page;
    std::shared_ptr<Module> module;
    std::vector<std::shared_ptr<RouteGuard>> guards;

    static ModuleRoute child(QString path,
                             std::function<QWidget*(Injector&, const RouteArgs&)> page,
                             std::vector<std::shared_ptr<RouteGuard>> guards = {}) {
        return ModuleRoute{std::move(path), std::move(page), nullptr, std::move(guards)};
    }
    static ModuleRoute mount(QString path, std::shared_ptr<Module> module,
                             std::vector<std::shared_ptr<RouteGuard>> guards = {}) {
        return ModuleRoute{std::move(path), nullptr, std::move(module), std::move(guards)};
    }
};

// A feature's bindings, imported modules and routes. The router reads each list once, when it
// first starts the module.
class Module {
public:
    virtual ~Module() = default;
    virtual std::vector<Binding> binds() const { return {}; }
    // Modules whose exported bindings this module may resolve.
    virtual std::vector<std::shared_ptr<Module>> imports() const { return {}; }
    virtual std::vector<ModuleRoute> routes() const { return {}; }
};
