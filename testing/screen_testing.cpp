#include "testing/screen_testing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "pkg_utils/utils/worker_pool.h"
#include "pkg_utils/windows/open_windows.h"

namespace screen_testing {

bool reallyVisible(const QWidget* widget) { return widget->isVisible(); }

}  // namespace screen_testing

namespace ScreenTest {

void showAt(QWidget* widget, QSize size) {
    widget->resize(size);
    widget->show();
    (void)QTest::qWaitForWindowExposed(widget);
}

QWidget* find(const QString& key) {
    for (QWidget* window : OpenWindows::newestFirst()) {
        if (window->objectName() == key) return window;
        for (QWidget* child : window->findChildren<QWidget*>(key)) {
            if (screen_testing::reallyVisible(child)) return child;
        }
    }
    return nullptr;
}

QAbstractButton* findButton(const QString& caption) {
    for (QWidget* window : OpenWindows::newestFirst()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == caption) return button;
        }
    }
    return nullptr;
}

QList<QWidget*> visibleWidgets(const QString& className) {
    for (QWidget* window : OpenWindows::newestFirst()) {
        QList<QWidget*> found;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->inherits(className.toUtf8().constData())) {
                found.append(child);
            }
        }
        if (!found.isEmpty()) return found;
    }
    return {};
}

namespace {

// Clicks at `at` of `widget` the way a real window gets a click: the press and the release
// reach the top-level window, which hands them to the deepest child under the pointer and
// keeps the release for the child that got the press. A click sent to the widget itself skips
// that choice, so a child that swallows the release would go unnoticed. The operator clicks
// what is drawn: a piece still being laid out or covered is waited for, and a failure names
// what covers it. A piece rebuilt meanwhile is found again by its key, as the operator sees
// the same control in its place.
void clickThroughWindow(QWidget* widget, QPoint at) {
    QPointer<QWidget> target(widget);
    // Qt's own pieces (a list's viewport) carry shared names, not keys.
    const QString key = widget->objectName().startsWith(QLatin1String("qt_")) ? QString() : widget->objectName();
    QWidget* hit = nullptr;
    const auto reachable = [&] {
        if (!target && !key.isEmpty()) target = find(key);
        if (!target) return key.isEmpty();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* top = target->window();
        hit = top->childAt(target->mapTo(top, at));
        if (!hit) hit = top;
        return hit == target || target->isAncestorOf(hit);
    };
    if (!QTest::qWaitFor(reachable, 5000) && target) {
        ADD_FAILURE() << "a click on " << target->objectName().toStdString() << " ("
                      << target->metaObject()->className() << ") lands on " << hit->objectName().toStdString()
                      << " (" << hit->metaObject()->className() << "), which covers it";
    }
    if (!target) {
        ADD_FAILURE() << "the widget to click went away before it could be clicked";
        return;
    }
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, at));
}

}  // namespace

void click(QWidget* widget) {
    if (!widget) {
        // A test clicks what it waited for; when the wait ran out, the flow behind the missing
        // widget would wait for ever: stop the run with the reason instead of a crash.
        std::fprintf(stderr, "A click on a widget that was not there (a wait for it ran out)\n");
        std::fflush(stderr);
        std::abort();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    OpenWindows::scrollIntoSight(widget);
    clickThroughWindow(widget, widget->rect().center());
}

void clickRow(QAbstractItemView* view, const QModelIndex& index) {
    view->scrollTo(index);
    clickThroughWindow(view->viewport(), view->visualRect(index).center());
}

void type(QWidget* widget, const QString& text) { QTest::keyClicks(widget, text); }

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

namespace {

void pollUntilShown(const QString& key, std::function<void(QWidget*)> action, int timeoutMs, bool required) {
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("ScreenTestWatcher"));
    poll->setInterval(10);
    // Real time, not the ticks counted: a loop starved by a loaded machine turns far less often
    // than every 10 ms, and a budget of ticks would then outlast the flow's own wait, which
    // would fail as a flow that did not end rather than name the widget that never came.
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key, action, deadline, timeoutMs, required] {
        QWidget* found = find(key);
        if (!found && !deadline.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        if (found) {
            action(found);
        } else if (required) {
            // Whatever was waiting for this widget is a modal loop that would never end: stop
            // the whole run with the reason instead of hanging until the test runner's time-out.
            std::fprintf(stderr, "Nothing with the key \"%s\" was shown within %d ms\n", qPrintable(key), timeoutMs);
            std::fflush(stderr);
            std::abort();
        }
    });
    poll->start();
}

}  // namespace

void whenShown(const QString& key, std::function<void(QWidget*)> action, int timeoutMs) {
    pollUntilShown(key, std::move(action), timeoutMs, true);
}

void ifShown(const QString& key, std::function<void(QWidget*)> action, int timeoutMs) {
    pollUntilShown(key, std::move(action), timeoutMs, false);
}

bool settle(int timeoutMs) {
    int quietTurns = 0;
    return waitFor(
        [&quietTurns] {
            bool busy = QApplication::activePopupWidget() != nullptr ||
                        QThreadPool::globalInstance()->activeThreadCount() > 0 ||
                        workerPool()->activeThreadCount() > 0 || computePool()->activeThreadCount() > 0;
            for (QTimer* poll : qApp->findChildren<QTimer*>(QStringLiteral("ScreenTestWatcher"), Qt::FindDirectChildrenOnly)) {
                busy = busy || poll->isActive();
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                const bool route = top->property("routeOrder").isValid() || top->inherits("QFileDialog");
                busy = busy || (route && top->isVisible());
            }
            quietTurns = busy ? 0 : quietTurns + 1;
            return quietTurns >= 3;
        },
        timeoutMs);
}

void stopWatching() {
    for (QTimer* poll : qApp->findChildren<QTimer*>(QStringLiteral("ScreenTestWatcher"), Qt::FindDirectChildrenOnly)) {
        poll->stop();
        delete poll;
    }
}

QImage capture() { return OpenWindows::capture(); }

QString screenshotPath(const QString& name) {
    QString folder = qEnvironmentVariable("OSKEL_SCREENSHOT_DIR");
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

QString saveScreenshot(const QString& name) {
    const QString path = screenshotPath(name);
    capture().save(path);
    return path;
}

void saveScreenshotsAtEachSize(QWidget* window, const QString& name) {
    const auto redimensionar = [window](QSize tamanho) {
        window->resize(tamanho);
        // The window system answers the resize by an event of its own; the layouts follow it.
        (void)waitFor([window, tamanho] { return window->size() == tamanho; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    for (const auto& [tamanho, sufixo] :
         {std::pair{kLandscape, "1366x768"}, std::pair{QSize(1024, 768), "1024x768"}, std::pair{QSize(768, 1366), "768x1366"}}) {
        redimensionar(tamanho);
        saveScreenshot(name + QLatin1Char('_') + QString::fromLatin1(sufixo));
    }
    redimensionar(kLandscape);
}

}  // namespace ScreenTest
