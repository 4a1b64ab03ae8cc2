/*
 * Tests the injector with small modules made from lists, then the whole router with pages on a
 * main window. Static counters in the helper types show how many objects were built or disposed,
 * and the fixtures reset them before each test that reads them. The router tests share the one
 * Modular instance, started in SetUp with nested modules and stopped in TearDown. Their pages are
 * labels whose object name tells which page is showing. A module ends when its page is destroyed,
 * so tests of lifetimes first flush the deferred deletions.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/guards/bloqueio_autoatendimento_guard.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

class IRepo {
public:
    virtual ~IRepo() = default;
    virtual QString origem() const = 0;
};
// The origin string tells which module's binding made the object.
class Repo : public IRepo {
public:
    explicit Repo(QString origem = QStringLiteral("raiz")) : origem_(std::move(origem)) {}
    QString origem() const override { return origem_; }
    // Changed on one object so that a test can later tell that the same object, with its state,
    // has come back.
    int escritas = 0;

private:
    QString origem_;
};
class IService {
public:
    virtual ~IService() = default;
};
class IOtherService {
public:
    virtual ~IOtherService() = default;
};
// Two interfaces at different offsets of the object, so a wrong cast shows.
class Service : public IService, public IOtherService, public Disposable {
public:
    // Inside the initialiser repo names the parameter, which is moved into the member of the same
    // name.
    explicit Service(std::shared_ptr<IRepo> repo) : repo(std::move(repo)) { ++built; }
    void dispose() override { ++disposed; }
    std::shared_ptr<IRepo> repo;
    // The counts outlive a test, so InjectorTest sets them to zero in SetUp.
    static inline int built = 0;
    static inline int disposed = 0;
};
struct Controller {
    Controller() { ++built; }
    static inline int built = 0;
};
// Asking for this type must fail. The tests look for its name in the exception.
struct NeverBound {};
// The counter's controller: one per visit of its page.
struct PageController : Disposable {
    // The first object after a reset is number 1. The counter's pages show this number, which
    // tells one visit's object from another's.
    PageController() : number(++built) {}
    void dispose() override { ++disposed; }
    int number;
    static inline int built = 0;
    static inline int disposed = 0;
};

// One Repo per module, built at the first request. The origin is captured by value because the
// factory runs after this function has returned.
Binding repoBinding(const QString& origem = QStringLiteral("raiz")) {
    return Bind::lazySingleton<Repo>(As<IRepo>{}, [origem](Injector&) {
        return std::make_shared<Repo>(origem);
    });
}
// The repository is asked for when the service is built, so it comes from the newest module
// answering IRepo at that moment, which need not be the module that binds the service.
Binding serviceBinding() {
    return Bind::lazySingleton<Service>(As<IService, IOtherService>{}, [](Injector& i) {
        return std::make_shared<Service>(i.get<IRepo>());
    });
}

// A module described by three lists. They are returned as copies, so startModule can move bindings
// out of what it receives and the module can still be started again.
class ListModule : public Module {
public:
    explicit ListModule(std::vector<Binding> binds, std::vector<std::shared_ptr<Module>> imports = {},
                        std::vector<ModuleRoute> routes = {})
        : binds_(std::move(binds)), imports_(std::move(imports)), routes_(std::move(routes)) {}
    std::vector<Binding> binds() const override { return binds_; }
    std::vector<std::shared_ptr<Module>> imports() const override { return imports_; }
    std::vector<ModuleRoute> routes() const override { return routes_; }

private:
    std::vector<Binding> binds_;
    std::vector<std::shared_ptr<Module>> imports_;
    std::vector<ModuleRoute> routes_;
};

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Service::built = Service::disposed = Controller::built = 0;
        // Two lazy bindings and one start-up singleton, so that a start can be told apart from a
        // first request.
        root = std::make_shared<ListModule>(std::vector<Binding>{
            repoBinding(), serviceBinding(), Bind::singleton<Controller>()});
    }
    Injector injector;
    std::shared_ptr<Module> root;
};

TEST_F(InjectorTest, OneSharedObjectAnswersItsClassAndEveryInterface) {
    injector.startModule(root);
    const auto first = injector.get<IService>();
    EXPECT_EQ(injector.get<IService>(), first);
    const auto concrete = injector.get<Service>();
    // Compared as interface pointers: Service has several bases at different addresses, and the
    // comparison holds when each request was converted to its own base.
    EXPECT_EQ(static_cast<IService*>(concrete.get()), first.get());
    EXPECT_EQ(injector.get<IOtherService>().get(), static_cast<IOtherService*>(concrete.get()));
    // The service holds the very repository the module keeps, not a second one.
    EXPECT_EQ(injector.get<IRepo>(), concrete->repo);
    EXPECT_EQ(Service::built, 1);
}

TEST_F(InjectorTest, StartBuildsOnlyTheStartUpSingletons) {
    injector.startModule(root);
    EXPECT_EQ(Controller::built, 1);
    EXPECT_EQ(Service::built, 0);
    // Finds the object built at the start, so the count stays at 1.
    injector.get<Controller>();
    EXPECT_EQ(Controller::built, 1);
}

TEST_F(InjectorTest, ARestartedRootBuildsEverythingAfreshAndDisposesTheOld) {
    injector.startModule(root);
    // Held to the end of the test, so the old object's address cannot be reused and the last
    // comparison means something.
    const auto before = injector.get<IService>();
    injector.disposeModule(root.get());
    // Disposal is a call, not destruction: the service is disposed although the test still holds
    // it.
    EXPECT_EQ(Service::disposed, 1);
    EXPECT_THROW(injector.get<IService>(), BindNotFoundException);

    injector.startModule(std::make_shared<ListModule>(std::vector<Binding>{
        repoBinding(), serviceBinding(), Bind::singleton<Controller>()}));
    // One from each start.
    EXPECT_EQ(Controller::built, 2);
    EXPECT_NE(injector.get<IService>(), before);
}

TEST_F(InjectorTest, AnActiveFeatureModuleAnswersFirstAndTheRootAgainAfterIt) {
    injector.startModule(root);
    const auto rootRepo = std::static_pointer_cast<Repo>(injector.get<IRepo>());
    // A mark on the root's repository, looked for again after the feature has ended.
    rootRepo->escritas = 7;

    auto feature = std::make_shared<ListModule>(std::vector<Binding>{repoBinding("feature")});
    injector.startModule(feature);
    EXPECT_EQ(injector.get<IRepo>()->origem(), QStringLiteral("feature"));
    // A root object first built now gets the feature's dependency, and stays in the root.
    const auto service = injector.get<IService>();
    EXPECT_EQ(std::static_pointer_cast<Service>(service)->repo->origem(), QStringLiteral("feature"));

    injector.disposeModule(feature.get());
    EXPECT_EQ(injector.get<IRepo>(), rootRepo);
    EXPECT_EQ(std::static_pointer_cast<Repo>(injector.get<IRepo>())->escritas, 7);
    // The service was kept by the root, which binds it, so it outlives the feature and goes on
    // holding the feature's repository.
    EXPECT_EQ(injector.get<IService>(), service);
}

TEST_F(InjectorTest, NotFoundNamesTheAskedType) {
    injector.startModule(root);
    try {
        injector.get<NeverBound>();
        // Without this line a request that returned quietly would pass the test.
        FAIL() << "resolved a type bound nowhere";
    } catch (const BindNotFoundException& e) {
        EXPECT_TRUE(e.typeName().contains(QStringLiteral("NeverBound"))) << e.typeName().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NeverBound")));
    }
}

TEST_F(InjectorTest, GetIfBoundAnswersNoneOnlyForATypeBoundNowhere) {
    injector.startModule(root);
    EXPECT_EQ(injector.getIfBound<NeverBound>(), nullptr);
    const auto service = injector.getIfBound<IService>();
    EXPECT_EQ(service, injector.get<IService>());
    EXPECT_EQ(Service::built, 1) << "the one shared object, not a second";

    // Bound, but what it needs is not: a fault of the bindings, not an absent feature.
    Injector semRepositorio;
    // A separate injector whose single module binds the service but no repository.
    semRepositorio.startModule(std::make_shared<ListModule>(std::vector<Binding>{serviceBinding()}));
    // The exception names IRepo rather than the asked IService, which is how getIfBound tells a
    // missing dependency from a type nobody binds.
    EXPECT_THROW(semRepositorio.getIfBound<IService>(), BindNotFoundException);
}

TEST_F(InjectorTest, AFailingFactoryKeepsNothingButTheDependenciesBuiltBeforeIt) {
    // Captured by reference so that the factory fails at its first run and succeeds at its second.
    int attempts = 0;
    auto module = std::make_shared<ListModule>(std::vector<Binding>{
        repoBinding(), Bind::lazySingleton<Service>(As<IService>{}, [&attempts](Injector& i) {
            auto repo = i.get<IRepo>();
            if (++attempts == 1) throw AppException(QStringLiteral("falhou"));
            return std::make_shared<Service>(repo);
        })});
    injector.startModule(module);
    EXPECT_THROW(injector.get<IService>(), AppException);
    const auto repo = injector.get<IRepo>();
    const auto service = std::static_pointer_cast<Service>(injector.get<IService>());
    // The factory ran again, so the failed attempt kept no service and left no entry that would
    // read as a cycle.
    EXPECT_EQ(attempts, 2);
    // The repository built during the failed attempt was kept and used again.
    EXPECT_EQ(service->repo, repo);
}

TEST_F(InjectorTest, AFailingStartUpSingletonLeavesTheModuleInactive) {
    auto module = std::make_shared<ListModule>(std::vector<Binding>{
        Bind::singleton<Controller>([](Injector&) -> std::shared_ptr<Controller> {
            throw AppException(QStringLiteral("sem banco"));
        })});
    EXPECT_THROW(injector.startModule(module), AppException);
    // The module is on the stack while its singletons are built, so the failure has to take it off
    // again.
    EXPECT_FALSE(injector.isActive(module.get()));
}

TEST_F(InjectorTest, FactoriesExportsAndImports) {
    // One exported and one private binding, to show which of them reaches the importing module.
    auto exporting = std::make_shared<ListModule>(std::vector<Binding>{
        repoBinding("exportado").exportedBinding(), Bind::factory<Controller>()});
    auto importing = std::make_shared<ListModule>(
        std::vector<Binding>{serviceBinding()}, std::vector<std::shared_ptr<Module>>{exporting});
    injector.startModule(importing);
    EXPECT_EQ(injector.get<IService>().get() != nullptr, true);
    EXPECT_EQ(injector.get<IRepo>()->origem(), QStringLiteral("exportado"));
    // Only exported bindings travel.
    EXPECT_THROW(injector.get<Controller>(), BindNotFoundException);

    // A module does not use its own exported bindings; factories build anew each time.
    auto own = std::make_shared<ListModule>(std::vector<Binding>{
        repoBinding("proprio").exportedBinding(), Bind::factory<Controller>()});
    injector.startModule(own);
    // The newest module leaves out its own exported repository, so the search goes on to the
    // importing module beneath it.
    EXPECT_EQ(injector.get<IRepo>()->origem(), QStringLiteral("exportado"));
    // Both objects are alive during the comparison, so equal addresses would mean one shared
    // object.
    EXPECT_NE(injector.get<Controller>(), injector.get<Controller>());
}

TEST_F(InjectorTest, BuildingEveryBindingNamesEachOneThatCannotBeBuilt) {
    // The service finds its repository in the root; the controller needs what nobody binds;
    // the imported repository is built too.
    struct NeedsNeverBound {
        explicit NeedsNeverBound(std::shared_ptr<NeverBound>) {}
    };
    auto exporting = std::make_shared<ListModule>(std::vector<Binding>{repoBinding("exportado").exportedBinding()});
    auto feature = std::make_shared<ListModule>(
        std::vector<Binding>{serviceBinding(), Bind::lazySingleton<NeedsNeverBound>([](Injector& i) {
                                 return std::make_shared<NeedsNeverBound>(i.get<NeverBound>());
                             })},
        std::vector<std::shared_ptr<Module>>{exporting});
    // Nothing has been started yet, so there is no binding list to go through.
    EXPECT_TRUE(injector.buildEveryBinding(feature.get()).isEmpty()) << "not active";
    injector.startModule(root);
    injector.startModule(feature);
    const QStringList failures = injector.buildEveryBinding(feature.get());
    // The repository and the service can be built, which leaves one failure.
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    // This class name itself contains "NeverBound", so the check for the reason looks just at what
    // follows the first ": ".
    EXPECT_TRUE(failures.first().contains("NeedsNeverBound")) << failures.first().toStdString();
    // Why: the type nobody binds.
    EXPECT_TRUE(failures.first().section(": ", 1).contains("NeverBound")) << failures.first().toStdString();
    EXPECT_EQ(Service::built, 1);
    // The imported repository answers before the root's because the feature was started later.
    EXPECT_EQ(injector.get<IRepo>()->origem(), QStringLiteral("exportado"));
    EXPECT_TRUE(injector.buildEveryBinding(root.get()).isEmpty());
}

TEST_F(InjectorTest, ACycleFailsInsteadOfRecursingForever) {
    struct A {};
    // The factory asks for its own type. The second request finds the type already being resolved
    // and throws before the factory runs again.
    auto module = std::make_shared<ListModule>(std::vector<Binding>{
        Bind::lazySingleton<A>([](Injector& i) { i.get<A>(); return std::make_shared<A>(); })});
    injector.startModule(module);
    EXPECT_THROW(injector.get<A>(), AppException);
}

// The kiosk switch the lock reads, and the pages the router reports as current.
class Shell : public INavigationState, public ICurrentRouteRecorder {
public:
    bool verificaOperadorLogado() const override { return true; }
    bool autoatendimentoAtivo() const override { return quiosque; }
    void setAutoatendimentoAtivo(bool ativo) { quiosque = ativo; }
    // Keeps the reported routes in order of arrival.
    void setRotaAtual(const QString& rota) override { rotas << rota; }
    bool quiosque = false;
    QStringList rotas;
};

// Routes on the main window with the kiosk lock on every root route but the counter.
class ModularTest : public ::testing::Test {
protected:
    static QWidget* label(const QString& text, const RouteArgs& args) {
        // The text carries the value of "x" from the route data: the error page opened with
        // "falha" shows "erro|falha", and without data the part after the bar is empty.
        auto* page = new QLabel(text + QLatin1Char('|') + args.data.value("x").toString());
        // current() compares this name, so the data does not disturb it.
        page->setObjectName(text);
        return page;
    }
    void SetUp() override {
        PageController::built = PageController::disposed = 0;
        window.show();
        // Made before the router starts, because the guards and the root's Shell binding below
        // both hand out this object.
        app = std::make_shared<Shell>();
        // Makes a new list with a new guard at each call, all of them reading the switch in app.
        auto lock = [this] {
            return std::vector<std::shared_ptr<RouteGuard>>{
                std::make_shared<BloqueioAutoatendimentoGuard>(app)};
        };
        auto erro = std::make_shared<ListModule>(std::vector<Binding>{}, std::vector<std::shared_ptr<Module>>{},
            std::vector<ModuleRoute>{
                ModuleRoute::child("/", [](Injector&, const RouteArgs& a) { return label("erro", a); }),
                ModuleRoute::child("/backup", [](Injector&, const RouteArgs& a) { return label("backup", a); })});
        // Mounted at "/", so this module receives the path unshortened. For
        // "/erro_inicializacao_app/backup" it finds its own mount, and the error module is left
        // with "/backup". The lock on the outer mount therefore covers the error pages too.
        auto primeiros = std::make_shared<ListModule>(std::vector<Binding>{}, std::vector<std::shared_ptr<Module>>{},
            std::vector<ModuleRoute>{
                ModuleRoute::child("/", [](Injector&, const RouteArgs& a) { return label("inicio", a); }),
                ModuleRoute::mount("/erro_inicializacao_app", erro)});
        // The page is named after the repository that answers while it is built: "dashboard" means
        // the feature's own binding came before the root's "raiz".
        feature = std::make_shared<ListModule>(std::vector<Binding>{repoBinding("dashboard")},
            std::vector<std::shared_ptr<Module>>{},
            std::vector<ModuleRoute>{ModuleRoute::child("/", [](Injector& i, const RouteArgs& a) {
                return label(i.get<IRepo>()->origem(), a);
            })});
        // Each page asks twice, as a page and its pieces do; the page shows which one it got.
        const auto counterPage = [](Injector& i, const RouteArgs& a) {
            const auto first = i.get<PageController>();
            const auto second = i.get<PageController>();
            // Shows a number when both requests gave one object, and "two" when they did not.
            const QString shown = first == second ? QString::number(first->number) : QStringLiteral("two");
            return label(QStringLiteral("pdv ") + shown, a);
        };
        // The controller is bound per page and two routes use it, so two pages of one module can
        // be open with an object each.
        auto pdv = std::make_shared<ListModule>(std::vector<Binding>{Bind::perPage<PageController>()},
            std::vector<std::shared_ptr<Module>>{},
            std::vector<ModuleRoute>{ModuleRoute::child("/", counterPage),
                                     ModuleRoute::child("/pagamento", counterPage)});
        // Starting the router asks for ICurrentRouteRecorder at once, so the lazy Shell binding is
        // already resolved here and the observer reports to app.
        Modular::instance().start(std::make_shared<ListModule>(
            std::vector<Binding>{repoBinding(),
                                 Bind::lazySingleton<Shell>(As<INavigationState, ICurrentRouteRecorder>{},
                                                            [this](Injector&) { return app; })},
            std::vector<std::shared_ptr<Module>>{},
            std::vector<ModuleRoute>{ModuleRoute::mount("/", primeiros, lock()),
                                     ModuleRoute::mount("/dashboard", feature, lock()),
                                     ModuleRoute::mount("/pdv", pdv)}));
    }
    // Runs before the window member is destroyed. Pages deleted with the window then find a newer
    // generation and leave the router alone.
    void TearDown() override { Modular::instance().stop(); }
    QString current() const { return window.currentPage()->objectName(); }

    MainWindow window;
    std::shared_ptr<Shell> app;
    std::shared_ptr<Module> feature;
};

TEST_F(ModularTest, PathsReachNestedModulesAndCarryTheirData) {
    Modular& router = Modular::instance();
    router.navigate("/");
    EXPECT_EQ(current(), QStringLiteral("inicio"));
    // The trailing slash makes no difference to matching, and the path reaches the page through
    // two mounts.
    router.pushReplacementNamed("/erro_inicializacao_app/", {{"x", "falha"}});
    EXPECT_EQ(current(), QStringLiteral("erro"));
    EXPECT_EQ(qobject_cast<QLabel*>(window.currentPage())->text(), QStringLiteral("erro|falha"));
    router.pushReplacementNamed("./backup");  // relative to the error page's module
    EXPECT_EQ(current(), QStringLiteral("backup"));
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/erro_inicializacao_app/backup"));
    // The mount at "/" covers the path, but the module behind it has neither a page nor a mount
    // for it, so resolve throws before the window is touched.
    EXPECT_THROW(router.navigate("/nao_existe/"), RouteNotFoundException);
    EXPECT_EQ(current(), QStringLiteral("backup"));
}

// A page opened over a dialog (the counter's side menu) is where "./" paths start from, not
// the page of the window beneath the dialog.
TEST_F(ModularTest, RelativePathsStartFromAPageOpenedOverADialog) {
    Modular& router = Modular::instance();
    router.navigate("/");
    // A dialog that is not a page of the router and so has no module base of its own.
    auto* menu = new DialogRoute(&window);
    DialogRoute::launch(menu);
    router.pushNamed("/pdv/");
    ASSERT_EQ(Navigator::instance().currentRouteName(), QStringLiteral("/pdv/"));
    // The base is that of the pushed counter page. The page beneath the dialog would have given
    // "/pagamento".
    EXPECT_EQ(router.absolutePath("./pagamento"), QStringLiteral("/pdv/pagamento"));
    router.pushNamed("./pagamento");
    EXPECT_EQ(Navigator::instance().currentRouteName(), QStringLiteral("/pdv/pagamento"));
    while (DialogRoute* aberto = Navigator::instance().topDialog()) aberto->closeRoute();
    // With the dialogs closed the base comes from the window's page again, whose module is mounted
    // at "/".
    EXPECT_EQ(router.absolutePath("./backup"), QStringLiteral("/backup"));
}

TEST_F(ModularTest, AFeatureModuleLivesWhileItsPagesDo) {
    Modular& router = Modular::instance();
    router.navigate("/dashboard/");
    EXPECT_EQ(current(), QStringLiteral("dashboard"));
    // The open page counts for the feature and keeps it active.
    EXPECT_TRUE(router.injector().isActive(feature.get()));
    router.navigate("/");
    QTest::qWait(0);
    // The module ends on the page's destroyed signal, so the pending deletion has to be carried
    // out before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(router.injector().isActive(feature.get()));
    // With the feature gone the root's repository answers again.
    EXPECT_EQ(Modular::get<IRepo>()->origem(), QStringLiteral("raiz"));
}

// Carries out the pending deletions at once, so destroyed has been sent when this returns.
void deleteClosedPages() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ModularTest, APerPageBindingGivesEveryPageAndEveryVisitItsOwnObject) {
    Modular& router = Modular::instance();
    // Opens the first counter page, whose two requests share controller number 1.
    router.navigate("/pdv/");
    EXPECT_EQ(current(), QStringLiteral("pdv 1")) << "one object for the whole page";
    // Pushed without the route observer, whose late records would reach the next tests.
    const auto push = [&] { window.pushPage(router.buildPage("/pdv/pagamento"), "/pdv/pagamento"); };
    push();
    EXPECT_EQ(current(), QStringLiteral("pdv 2")) << "a second page of the module gets its own";
    // No page is being built now, so the kept objects are searched from the newest page back.
    EXPECT_EQ(Modular::get<PageController>()->number, 2) << "outside a build, the newest page's";

    window.popPage();
    deleteClosedPages();
    // Just the closed page's object goes. The module stays because the first page still counts for
    // it.
    EXPECT_EQ(PageController::disposed, 1);
    EXPECT_EQ(Modular::get<PageController>()->number, 1) << "the page still open keeps its own";
    push();
    // Numbers are not handed out again: the object of the second page is gone, and its successor
    // is the third one built.
    EXPECT_EQ(current(), QStringLiteral("pdv 3")) << "a new visit starts afresh";

    router.navigate("/");
    deleteClosedPages();
    // Number 2 went with the popped page; numbers 1 and 3 go now with the two pages that were
    // still open.
    EXPECT_EQ(PageController::disposed, 3);
    EXPECT_EQ(PageController::built, 3);
}

TEST_F(ModularTest, TheKioskLockRefusesEveryRootRouteButTheCounter) {
    Modular& router = Modular::instance();
    router.navigate("/");
    app->setAutoatendimentoAtivo(true);
    // A feature, the start page and a page nested below it. The last is refused by the guard of
    // the "/" mount it passes through.
    for (const char* path : {"/dashboard/", "/", "/erro_inicializacao_app/"}) {
        EXPECT_THROW(router.navigate(path), BloqueioAutoatendimentoException) << path;
        EXPECT_THROW(router.pushNamed(path), BloqueioAutoatendimentoException) << path;
        EXPECT_EQ(current(), QStringLiteral("inicio"));
        // A refused push has added no page beneath or above the current one.
        EXPECT_EQ(window.pageCount(), 1);
    }
    // The counter's mount has no guard, so it opens with the kiosk switch on.
    router.navigate("/pdv/");
    EXPECT_EQ(current(), QStringLiteral("pdv 1"));

    app->setAutoatendimentoAtivo(false);
    // The guard reads the switch at each opening, so turning it off takes effect without a
    // restart.
    router.navigate("/dashboard/");
    EXPECT_EQ(current(), QStringLiteral("dashboard"));
}

// What the route table's guards hold (the application-wide controller) goes with the root that
// made it: a closing program stops the root and never starts another.
TEST_F(ModularTest, StoppingTheRootLetsGoWhatItsRoutesHold) {
    Modular::instance().navigate("/");
    // A weak pointer watches the object without keeping it alive.
    const std::weak_ptr<Shell> shell = app;
    // Drops the fixture's own share; what remains is held through the router, by the guards and
    // the root's bindings.
    app.reset();
    // TearDown stops the router once more, which finds nothing left to end.
    Modular::instance().stop();
    EXPECT_TRUE(shell.expired());
}

TEST_F(ModularTest, TheRootModulesRecorderHearsWhichPageIsCurrent) {
    ManualClock clock;
    Modular& router = Modular::instance();
    router.navigate("/");
    router.pushReplacementNamed("/dashboard/");
    // The observer records after a delay, so the clock is moved on by that delay before the list
    // is read.
    clock.advance(RouteObserverApp::kRecordDelayMs);
    // Both pages are reported in the order they opened, under the paths as requested, with the
    // trailing slash kept.
    EXPECT_EQ(app->rotas, (QStringList{"/", "/dashboard/"}));

}

}  // namespace
