#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/plugins/toast.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

QList<QLabel*> toastsOf(QWidget& window) {
    return window.findChildren<QLabel*>(QStringLiteral("Toast"));
}

TEST(FullscreenPluginLinuxTest, TwoTogglesRestoreTheWindowAndOnlyTheFirstShowsTheToast) {
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    FullscreenPluginLinux plugin([&window] { return &window; });

    plugin.toggle();
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(plugin.isFullscreen());
    ASSERT_EQ(toastsOf(window).size(), 1);
    EXPECT_EQ(toastsOf(window).first()->text(), QStringLiteral("Pressione F11 para sair da tela cheia."));

    plugin.toggle();
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(plugin.isFullscreen());
    EXPECT_EQ(toastsOf(window).size(), 1);
}

TEST(FullscreenPluginLinuxTest, StartsFromNormalWhateverTheWindowsState) {
    QMainWindow window;
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    FullscreenPluginLinux plugin([&window] { return &window; });
    plugin.toggle();
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(toastsOf(window).size(), 1);
}

TEST(FullscreenPluginLinuxTest, WithoutAWindowOnlyTheFlagAndTheToastChange) {
    FullscreenPluginLinux plugin([] { return nullptr; });
    plugin.toggle();
    EXPECT_TRUE(plugin.isFullscreen());
}

TEST(ToastTest, ShowsOverTheWindowInItsColourAndGoesAway) {
    ManualClock clock;
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QPointer<QWidget> toast = Toast::show(QStringLiteral("E-mail enviado"), QColor(66, 66, 66), 100, &window);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->parentWidget(), &window);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_TRUE(toast->styleSheet().contains(QStringLiteral("rgba(66, 66, 66, 255)")));
    const QRect area = toast->geometry();
    EXPECT_TRUE(window.rect().contains(area));
    EXPECT_EQ(area.left(), 24) << "at the leading side";
    EXPECT_EQ(area.bottom(), window.height() - 1 - 88) << "above a bar along the bottom";
    clock.advance(99);
    EXPECT_TRUE(toast && toast->isVisible());
    clock.advance(1);
    EXPECT_TRUE(QTest::qWaitFor([&toast] { return toast.isNull(); }));
}

}  // namespace
