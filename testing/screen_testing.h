#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

// Screen tests: show a piece or page offscreen at a counter's sizes, find its widgets by
// their keys (object names), drive them with Qt Test's input events, and keep a PNG of what
// was on screen.
namespace ScreenTest {

inline constexpr QSize kLandscape{1366, 768};
inline constexpr QSize kPortrait{768, 1280};

// Shows `widget` as a window of `size` and waits until it is on screen.
void showAt(QWidget* widget, QSize size = kLandscape);

// The visible widget with this key in any open window, newest window first; null when none.
QWidget* find(const QString& key);
template <typename T>
T* find(const QString& key) {
    return qobject_cast<T*>(find(key));
}
// The visible button with this caption in any open window, newest window first.
QAbstractButton* findButton(const QString& caption);
// Every visible widget of type T in the newest window that has one.
QList<QWidget*> visibleWidgets(const QString& className);

void click(QWidget* widget);
// Scrolls the row into sight and clicks its middle, as the operator taps a list row.
void clickRow(QAbstractItemView* view, const QModelIndex& index);
void type(QWidget* widget, const QString& text);
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// How long a wait gives a screen before it counts as not coming: generous, as a wait ends as
// soon as what it waits for holds, and a machine busy with other builds can be slow to show it.
inline constexpr int kWaitMs = 15000;

// Waits (running the event loop) until `condition` holds; false on time-out.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs);
// Runs `action` on the event loop as soon as a visible widget with `key` exists, so a test can
// act on a dialog whose opener is still waiting for it to close. Aborts the run when nothing
// with `key` appears in time.
void whenShown(const QString& key, std::function<void(QWidget*)> action, int timeoutMs = kWaitMs);
// The same for a widget that may rightly never appear: nothing happens when it doesn't.
void ifShown(const QString& key, std::function<void(QWidget*)> action, int timeoutMs);
// The shown widget with `key` as a `Widget` once `ready` holds for it (a page once its rows are
// in, say); null when that does not come in time.
template <typename Widget = QWidget>
Widget* shownWhen(const QString& key, const std::function<bool(Widget*)>& ready = {}, int timeoutMs = kWaitMs) {
    Widget* shown = nullptr;
    const bool came = waitFor(
        [&] {
            shown = dynamic_cast<Widget*>(find(key));
            return shown && (!ready || ready(shown));
        },
        timeoutMs);
    return came ? shown : nullptr;
}
// Waits until the flows the test started have ended: no route, popup or file picker is open,
// no watcher of whenShown is waiting and no worker is running, for a few turns of the event
// loop in a row (a flow resumes a turn after its route closed). False on time-out.
bool settle(int timeoutMs = 10000);
// Drops every watcher still waiting, so none of them acts on the next test's widgets with
// references into a test that has ended.
void stopWatching();

// What is on screen: every open window drawn in the order their routes opened (windows carry it
// in the "routeOrder" property), on a canvas the size of the largest one.
QImage capture();
// Where a picture named <name>.png is kept: under $OSKEL_SCREENSHOT_DIR (the folder beside the
// test program when unset), which is created when missing.
QString screenshotPath(const QString& name);
// Saves capture() there and returns the file's path.
QString saveScreenshot(const QString& name);
// Saves <name>_1366x768, <name>_1024x768 and <name>_768x1366: the window resized to each size and
// laid out again (a dialog may be open over it, so no waiting for routes to end), then put back
// at the landscape size.
void saveScreenshotsAtEachSize(QWidget* window, const QString& name);

}  // namespace ScreenTest
