/*
 * Turns a path into a page on the window's stack. resolve walks the route tables from the root
 * through mounted modules, collecting guards and modules; buildPage runs the guards, starts the
 * modules that are not active and calls the page's factory. The three opening methods share
 * buildPage and differ in how the page is placed and what the observer hears. Open pages are
 * counted per feature module, and a page's destroyed signal lowers the counts and ends a module at
 * zero.
 */
#include "app/shared/router/modular.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/utils/logger.h"

namespace modular {
// buildPage stores the module's base path on the page under this property, and absolutePath reads
// it back.
const char* const kModuleBaseProperty = "moduleBase";

// "/a/b/" and "/a/b" are one route; "" is "/".
QString normalised(QString path) {
    // The query is cut first so that a slash before it is trimmed as well: "/pdv/?x=1" becomes
    // "/pdv/" and then "/pdv".
    const int query = path.indexOf(QLatin1Char('?'));
    if (query >= 0) path.truncate(query);
    if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}
}  // namespace modular

Modular& Modular::instance() {
    static Modular router;
    return router;
}

void Modular::start(std::shared_ptr<Module> root) {
    stop();
    openPages_.clear();
    ++generation_;
    // root_ is set after this call, so when a start-up singleton throws, started() stays false.
    injector_.startModule(root);
    root_ = std::move(root);
    // The root module's recorder of the current page, when it binds one.
    try {
        observer_ = RouteObserverApp(injector_.get<ICurrentRouteRecorder>());
    } catch (const BindNotFoundException&) {
        observer_ = RouteObserverApp();
    }
}

void Modular::stop() {
    injector_.disposeAll();
    // The route table's guards hold the root's objects (the application-wide controller among
    // them): they go with the module, not at the next start, which a closing program never reaches.
    routes_.clear();
    observer_ = RouteObserverApp();
    root_.reset();
    openPages_.clear();
    // Pages may outlive their root. Their destroyed handlers compare this number and do nothing
    // once it has moved on, instead of lowering the counts of the next root.
    ++generation_;
}

const std::vector<ModuleRoute>& Modular::routesOf(const std::shared_ptr<Module>& module) {
    auto found = routes_.find(module.get());
    // Read once and kept until stop, because Resolved::page points into this list after resolve
    // has returned.
    if (found == routes_.end()) found = routes_.insert(module.get(), module->routes());
    return *found;
}

// Each turn matches the rest of the path against one module. With mounts "/" and "/pdv",
// "/pdv/pagamento" picks "/pdv" as the longer one, leaves "/pagamento" for that module and makes
// the base "/pdv/".
Modular::Resolved Modular::resolve(const QString& requested) {
    if (!root_) throw RouteNotFoundException(requested);
    Resolved resolved;
    resolved.modules.push_back(root_);
    QString rest = modular::normalised(requested);
    QString base = QStringLiteral("/");
    std::shared_ptr<Module> module = root_;
    for (;;) {
        const std::vector<ModuleRoute>& routes = routesOf(module);
        const ModuleRoute* page = nullptr;
        const ModuleRoute* mount = nullptr;
        int mountLength = -1;
        for (const ModuleRoute& route : routes) {
            const QString path = modular::normalised(route.path);
            // An exact page wins over a mount that covers the same path.
            if (route.page && path == rest) {
                page = &route;
                break;
            }
            if (!route.module) continue;
            // The slash added to the mount path keeps "/pdv" from covering "/pdvx". A mount at "/"
            // covers whatever is left.
            const bool covers = path == QLatin1String("/") || rest == path ||
                                rest.startsWith(path + QLatin1Char('/'));
            if (covers && path.size() > mountLength) {
                mount = &route;
                mountLength = static_cast<int>(path.size());
            }
        }
        if (page) {
            resolved.guards.insert(resolved.guards.end(), page->guards.begin(), page->guards.end());
            resolved.page = page;
            resolved.moduleBase = base;
            return resolved;
        }
        if (!mount) throw RouteNotFoundException(requested);
        const QString path = modular::normalised(mount->path);
        // Guards are gathered from the outermost mount inwards, and buildPage runs them in that
        // order.
        resolved.guards.insert(resolved.guards.end(), mount->guards.begin(), mount->guards.end());
        resolved.modules.push_back(mount->module);
        // A mount at "/" uses up nothing, so its module sees the same rest and the base stays.
        // When a mount takes the whole path, the empty rest is normalised to "/", the module's
        // first page.
        if (path != QLatin1String("/")) {
            rest = modular::normalised(rest.mid(path.size()));
            base += path.mid(1) + QLatin1Char('/');
        }
        module = mount->module;
    }
}

QString Modular::absolutePath(const QString& path) const {
    if (!path.startsWith(QStringLiteral("./"))) return path;
    MainWindow* window = Navigator::instance().mainWindow();
    const QWidget* current = window ? window->currentPage() : nullptr;
    // A page opened over a dialog (a side menu, say) stands above the window's stack, in a route
    // of its own: the newest of those is the page the operator is on.
    const QList<QPointer<DialogRoute>>& dialogs = Navigator::instance().dialogs();
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        const QWidget* page = *it && !(*it)->isClosed() ? (*it)->card() : nullptr;
        // A dialog whose card lacks the property, such as a plain menu, is passed over.
        if (page && page->property(modular::kModuleBaseProperty).isValid()) {
            current = page;
            break;
        }
    }
    const QString base = current ? current->property(modular::kModuleBaseProperty).toString()
                                 : QStringLiteral("/");
    // "./backup" on a page with base "/erro_inicializacao_app/" gives
    // "/erro_inicializacao_app/backup".
    return (base.isEmpty() ? QStringLiteral("/") : base) + path.mid(2);
}

QWidget* Modular::buildPage(const QString& requested, const QVariantMap& data) {
    const QString path = absolutePath(requested);
    const Resolved resolved = resolve(path);
    // Guards run before any module starts, so a refusal leaves nothing to undo.
    for (const auto& guard : resolved.guards) guard->pre(path);

    // Holds just the modules this call started; on failure those already active are left alone.
    std::vector<std::shared_ptr<Module>> started;
    try {
        for (const auto& module : resolved.modules) {
            if (injector_.isActive(module.get())) continue;
            injector_.startModule(module);
            started.push_back(module);
        }
        // What the page's module binds per page is the page's own, made afresh on every visit.
        const quint64 ownObjects = injector_.beginPage();
        QWidget* page = nullptr;
        try {
            page = resolved.page->page(injector_, RouteArgs{path, data});
        } catch (...) {
            injector_.endPage();
            // No page exists to send destroyed, so its objects are released here.
            injector_.releasePage(ownObjects);
            throw;
        }
        injector_.endPage();
        page->setProperty(modular::kModuleBaseProperty, resolved.moduleBase);
        // The root is left out of the counts: it ends with stop, not with its last page.
        std::vector<std::shared_ptr<Module>> features(resolved.modules.begin() + 1,
                                                      resolved.modules.end());
        for (const auto& module : features) ++openPages_[module.get()];
        const quint64 generation = generation_;
        QObject::connect(page, &QObject::destroyed, [this, features, generation, ownObjects] {
            if (generation != generation_) return;
            // The page's objects go first, while the module that bound them is still active.
            injector_.releasePage(ownObjects);
            pageGone(features);
        });
        return page;
    } catch (...) {
        for (auto it = started.rbegin(); it != started.rend(); ++it) {
            // A page built inside this build may already keep the module open; it then stays until
            // that page goes.
            if (openPages_.value(it->get()) == 0) injector_.disposeModule(it->get());
        }
        throw;
    }
}

void Modular::pageGone(const std::vector<std::shared_ptr<Module>>& modules) {
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        int& open = openPages_[it->get()];
        // With two pages open the first to go leaves 1 and the module stays; the second leaves 0
        // and ends it.
        if (--open <= 0) {
            openPages_.remove(it->get());
            injector_.disposeModule(it->get());
        }
    }
}

void Modular::navigate(const QString& requested, const QVariantMap& data) {
    const QString path = absolutePath(requested);
    MainWindow* window = Navigator::instance().mainWindow();
    if (!window) throw AppException(QStringLiteral("Janela principal não criada."));
    // Built before the stack is touched, so a throw leaves the current page in place.
    QWidget* page = buildPage(path, data);
    const ObservedRoute previous{window->currentPageName(), true};
    window->replaceAll(page, path);
    const ObservedRoute next{path, true};
    observer_.didReplace(&next, &previous);
}

RouteResult Modular::pushReplacementNamed(const QString& requested, const QVariantMap& data) {
    const QString path = absolutePath(requested);
    MainWindow* window = Navigator::instance().mainWindow();
    if (!window) throw AppException(QStringLiteral("Janela principal não criada."));
    QWidget* page = buildPage(path, data);
    const ObservedRoute previous{window->currentPageName(), true};
    RouteResult answer = Navigator::instance().replace(page, path);
    const ObservedRoute next{path, true};
    observer_.didReplace(&next, &previous);
    return answer;
}

namespace modular {

// Tells the observer of the pop once the page has answered, then hands the answer on.
QCoro::Task<> observePop(RouteObserverApp& observer, ObservedRoute pushed, RouteResult opened,
                         RouteResult answer) {
    // pushNamed may return while this waits, so the route and both results are taken by value. The
    // observer is a reference to the router's own member.
    const RouteAnswer result = co_await opened;
    const ObservedRoute back{Navigator::instance().currentRouteName(), true};
    observer.didPop(pushed, &back);
    answer.give(result);
}

}  // namespace modular

RouteResult Modular::pushNamed(const QString& requested, const QVariantMap& data) {
    const QString path = absolutePath(requested);
    // Checked before anything opens, so a refused route leaves the current screen as it is.
    const Resolved resolved = resolve(path);
    // buildPage checks again, so a guard's pre runs twice in one push.
    for (const auto& guard : resolved.guards) guard->pre(path);
    Navigator& navigator = Navigator::instance();
    // Unlike the other two ways of opening, a missing window is logged here and answered at once
    // with no value.
    if (!navigator.mainWindow()) {
        Logger::saveLogFile(QStringLiteral("Rota sem janela principal: ") + path, QString(), true);
        return RouteResult::given(std::nullopt);
    }
    QWidget* page = buildPage(path, data);
    const ObservedRoute previous{navigator.currentRouteName(), true};
    const ObservedRoute next{path, true};
    observer_.didPush(next, &previous);
    RouteResult answer;
    // A QCoro task starts at once and runs on after its Task object is dropped, so answer is given
    // later without holding up the caller.
    modular::observePop(observer_, next, navigator.push(page, path), answer);
    return answer;
}
