#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "app/shared/router/injector.h"
#include "app/shared/router/module.h"
#include "app/shared/router/route_observer_app.h"
#include "app/shared/router/route_result.h"
#include "pkg_utils/exceptions/app_exception.h"

class QWidget;

// No route of the table answers the path.
class RouteNotFoundException : public AppException {
public:
    explicit RouteNotFoundException(const QString& path)
        : AppException(QStringLiteral("Rota não encontrada: %1").arg(path)) {}
};

// The module router: the root module with its route table and bindings, the feature modules
// started as their pages open and ended when their last page goes, and the three ways of
// opening a route on the main window's page stack. Used on the user-interface thread.
class Modular {
public:
    static Modular& instance();

    // Starts the root module (its start-up singletons are built at once); a root module that
    // was running is ended first, with every module it started.
    void start(std::shared_ptr<Module> root);
    void stop();
    bool started() const { return root_ != nullptr; }

    Injector& injector() { return injector_; }
    template <typename T>
    static std::shared_ptr<T> get() {
        return instance().injector_.get<T>();
    }

    // The whole route stack is replaced by the page of `path`.
    void navigate(const QString& path, const QVariantMap& data = {});
    // The current page is replaced; the new one answers with its value, if it gave one, once
    // it has closed.
    RouteResult pushReplacementNamed(const QString& path, const QVariantMap& data = {});
    // Opens the page on top; it answers with its value, if it gave one, once it has closed.
    // A refusing guard or an unknown path throws here, before anything opens.
    RouteResult pushNamed(const QString& path, const QVariantMap& data = {});

    // The guards along the path have let it open and its page is built, with the modules it
    // belongs to started. Throws RouteNotFoundException or the refusing guard's exception.
    QWidget* buildPage(const QString& path, const QVariantMap& data = {});

    // "./name" is taken relative to the current page's module.
    QString absolutePath(const QString& path) const;

private:
    struct Resolved {
        std::vector<std::shared_ptr<Module>> modules;  // root first
        std::vector<std::shared_ptr<RouteGuard>> guards;
        const ModuleRoute* page = nullptr;
        QString moduleBase;  // the mount path of the page's module, ending with "/"
    };
    Modular() = default;
    const std::vector<ModuleRoute>& routesOf(const std::shared_ptr<Module>& module);
    Resolved resolve(const QString& path);
    void pageGone(const std::vector<std::shared_ptr<Module>>& modules);

    Injector injector_;
    std::shared_ptr<Module> root_;
    QHash<const Module*, std::vector<ModuleRoute>> routes_;
    QHash<const Module*, int> openPages_;
    RouteObserverApp observer_;
    quint64 generation_ = 0;
};
