#include "testing/screen_testing.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace screen_testing {

QList<QWidget*> openWindowsNewestFirst() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) windows.append(window);
    }
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return a->property("routeOrder").toLongLong() > b->property("routeOrder").toLongLong();
    });
    return windows;
}

bool reallyVisible(const QWidget* widget) { return widget->isVisible(); }

}  // namespace screen_testing

namespace ScreenTest {

void showAt(QWidget* widget, QSize size) {
    widget->resize(size);
    widget->show();
    (void)QTest::qWaitForWindowExposed(widget);
}

QWidget* find(const QString& key) {
    for (QWidget* window : screen_testing::openWindowsNewestFirst()) {
        if (window->objectName() == key) return window;
        for (QWidget* child : window->findChildren<QWidget*>(key)) {
            if (screen_testing::reallyVisible(child)) return child;
        }
    }
    return nullptr;
}

QAbstractButton* findButton(const QString& caption) {
    for (QWidget* window : screen_testing::openWindowsNewestFirst()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == caption) return button;
        }
    }
    return nullptr;
}

QList<QWidget*> visibleWidgets(const QString& className) {
    for (QWidget* window : screen_testing::openWindowsNewestFirst()) {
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

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void clickRow(QAbstractItemView* view, const QModelIndex& index) {
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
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
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key, action, elapsed, timeoutMs, required] {
        *elapsed += poll->interval();
        QWidget* found = find(key);
        if (!found && *elapsed < timeoutMs) return;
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
                        QThreadPool::globalInstance()->activeThreadCount() > 0;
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

QImage capture() {
    QList<QWidget*> windows = screen_testing::openWindowsNewestFirst();
    if (windows.isEmpty()) return {};
    std::reverse(windows.begin(), windows.end());
    QWidget* base = *std::max_element(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return a->width() * a->height() < b->width() * b->height();
    });
    QImage image(base->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf5, 0xf7));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, base->grab());
    for (QWidget* window : windows) {
        if (window == base) continue;
        const QPoint at = window->geometry().topLeft() - base->geometry().topLeft();
        painter.drawPixmap(at, window->grab());
    }
    painter.end();
    return image;
}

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

}  // namespace ScreenTest
