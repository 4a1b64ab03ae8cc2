#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/router/module_router.h"
#include "app/shared/router/route_observer_app.h"
#include "app/shared/router/routing.h"
#include "app/shared/router/shortcut_manager_custom.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

TEST(RoutingTest, BuildsThePaths) {
    struct Case {
        std::function<QString()> build;
        QString expected;
    };
    const Case cases[] = {
        {[] { return route().module("produto").page("selecionar").to(); },
         QStringLiteral("/produto/selecionar")},
        {[] { return route().module("delivery").to(); }, QStringLiteral("/delivery/")},
        {[] { return route().page("opcoes_entrega").to(); }, QStringLiteral("./opcoes_entrega")},
        {[] { return route().page("backup").page("x").to(); }, QStringLiteral("./backup/x")},
        // A later module starts the path again.
        {[] { return route().module("a").page("b").module("nfe_config").to(); },
         QStringLiteral("/nfe_config/")},
        {[] { return route().module("nfe_config").page("nfe_config_primeiros_passos").to(); },
         QStringLiteral("/nfe_config/nfe_config_primeiros_passos")},
        // No doubled slash after a module name that already ends with one.
        {[] { return route().module("base/").page("lista").to(); }, QStringLiteral("/base/lista")},
        {[] { return route().module("base/").to(); }, QStringLiteral("/base/")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.build(), c.expected);

    Routing twice = route().module("restaurar_backup");
    EXPECT_EQ(twice.to(), QStringLiteral("/restaurar_backup/"));
    EXPECT_EQ(twice.to(), QStringLiteral("/restaurar_backup/"));
}

TEST(RoutingTest, WithRouteMatchesThePathAsItStands) {
    const auto modulo = route().module("delivery").withRoute();  // path "/delivery"
    EXPECT_TRUE(modulo(QStringLiteral("/delivery")));
    EXPECT_TRUE(modulo(QStringLiteral("/delivery/")));
    EXPECT_FALSE(modulo(QStringLiteral("/delivery/lista")));
    EXPECT_FALSE(modulo(QString()));  // a route without a name

    const auto pagina = route().module("produto").page("selecionar").withRoute();
    EXPECT_TRUE(pagina(QStringLiteral("/produto/selecionar")));
    EXPECT_FALSE(pagina(QStringLiteral("/produto/")));
}

class Recorder : public ICurrentRouteRecorder {
public:
    void setRotaAtual(const QString& rota) override { atual = rota; }
    QString atual = QStringLiteral("antes");
};

class RouteObserverAppTest : public ::testing::Test {
protected:
    QString recorded() {
        clock.advance(RouteObserverApp::kRecordDelayMs);
        return recorder->atual;
    }
    ManualClock clock;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    RouteObserverApp observer{recorder};
    ObservedRoute lista{QStringLiteral("/produto/"), true};
    ObservedRoute cadastro{QStringLiteral("/produto/cadastro"), true};
    ObservedRoute dialogo{QStringLiteral("dialog"), false};
};

TEST_F(RouteObserverAppTest, RecordsPagesAfterAShortWait) {
    observer.didPush(cadastro, &lista);
    EXPECT_EQ(recorder->atual, QStringLiteral("antes"));  // not yet
    EXPECT_EQ(recorded(), QStringLiteral("/produto/cadastro"));

    observer.didPop(cadastro, &lista);  // back to the list
    EXPECT_EQ(recorded(), QStringLiteral("/produto/"));

    observer.didReplace(&cadastro, &lista);
    EXPECT_EQ(recorded(), QStringLiteral("/produto/cadastro"));

    observer.didPush(ObservedRoute{QString(), true}, &cadastro);  // unnamed page
    EXPECT_EQ(recorded(), QStringLiteral(""));
}

TEST_F(RouteObserverAppTest, DialogsAreNeverRecorded) {
    observer.didPush(dialogo, &lista);
    EXPECT_EQ(recorded(), QStringLiteral("antes"));
    observer.didPop(dialogo, &lista);  // dialog back to a page
    EXPECT_EQ(recorded(), QStringLiteral("antes"));
    observer.didPop(lista, &dialogo);  // page back to a dialog
    EXPECT_EQ(recorded(), QStringLiteral("antes"));
    observer.didReplace(&dialogo, &lista);
    EXPECT_EQ(recorded(), QStringLiteral("antes"));
}

TEST_F(RouteObserverAppTest, ARecorderGoneBeforeTheWaitEndsIsLeftAlone) {
    std::weak_ptr<Recorder> gone = recorder;
    observer.didPush(cadastro, &lista);
    recorder.reset();
    clock.advance(RouteObserverApp::kRecordDelayMs);
    EXPECT_TRUE(gone.expired());

    RouteObserverApp semGravador;
    semGravador.didPush(cadastro, &lista);  // nothing to record into, nothing fails
    clock.advance(RouteObserverApp::kRecordDelayMs);
}

class StackRouter : public ModuleRouter {
public:
    QStringList stack{QStringLiteral("/")};
    QString currentRouteName() const override { return stack.last(); }
    bool canPop() const override { return stack.size() > 1; }
    void pop() override { stack.removeLast(); }
};

class CountingFullscreen : public FullscreenPlugin {
public:
    int toggles = 0;
    void toggle() override { ++toggles; }
};

class ShortcutManagerCustomTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.resize(300, 200);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    void press(QWidget& window, Qt::Key key) {
        QTest::keyClick(window.windowHandle(), key);
        QCoreApplication::processEvents();
    }
    QWidget main;
    StackRouter router;
    CountingFullscreen fullscreen;
};

TEST_F(ShortcutManagerCustomTest, EscapeGoesBackOnlyWhenThereIsARouteToGoBackTo) {
    ShortcutManagerCustom bound(main.windowHandle(), &router, &fullscreen);
    press(main, Qt::Key_Escape);  // only the first route: nothing
    EXPECT_EQ(router.stack, QStringList{QStringLiteral("/")});

    router.stack << QStringLiteral("/produto/");
    press(main, Qt::Key_Escape);
    EXPECT_EQ(router.stack, QStringList{QStringLiteral("/")});
    EXPECT_EQ(fullscreen.toggles, 0);
}

TEST_F(ShortcutManagerCustomTest, F11TogglesEvenOverADialogWhoseEscapeIsItsOwn) {
    ShortcutManagerCustom bound(main.windowHandle(), &router, &fullscreen);
    router.stack << QStringLiteral("/produto/");
    QDialog dialog(&main);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    press(dialog, Qt::Key_F11);
    EXPECT_EQ(fullscreen.toggles, 1);
    press(main, Qt::Key_F11);
    EXPECT_EQ(fullscreen.toggles, 2);
    press(dialog, Qt::Key_Escape);
    EXPECT_EQ(router.stack.size(), 2);  // the dialog closed itself; the page stays
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ShortcutManagerCustomTest, OtherKeysAndHeldKeysDoNothing) {
    ShortcutManagerCustom bound(main.windowHandle(), &router, &fullscreen);
    router.stack << QStringLiteral("/produto/");
    press(main, Qt::Key_F10);
    press(main, Qt::Key_Backspace);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(main.windowHandle(), &repeat);
    QCoreApplication::processEvents();
    EXPECT_EQ(router.stack.size(), 2);
    EXPECT_EQ(fullscreen.toggles, 0);
}

}  // namespace
