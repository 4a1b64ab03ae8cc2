#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <optional>

#include "app/shared/router/route_result.h"

class QGridLayout;
class WindowBackdrop;

// A modal route drawn over the window that opened it: a barrier covering that window, showing
// it (and the routes opened before) dimmed, with the dialog's card in the middle. It closes
// with a value (none when dismissed) that the opener awaits through `openRoute`'s result.
// Escape and a click on the barrier dismiss it unless a PopScopeWidget inside it refuses. It
// closes, without a value, with the widget that opened it or the window it covers, so a
// dialog never outlives the page it answers.
class DialogRoute : public QDialog {
    Q_OBJECT
public:
    // `context` is any widget of the window to cover (the main window when null); the route
    // closes when it goes.
    explicit DialogRoute(QWidget* context = nullptr);
    ~DialogRoute() override;

    // The route shows `card` (and owns it) centred over the barrier.
    void setCard(QWidget* card);
    QWidget* card() const { return card_; }

    // Opens a plain route around `card`; it answers with the value it closed with.
    static RouteResult showCard(QWidget* context, QWidget* card);

    // Opens `route` (made with new), which deletes itself once closed.
    static RouteResult launch(DialogRoute* route);

    // Shows the route and returns at once; the result is given when the route closes.
    RouteResult openRoute();
    RouteResult result() const { return result_; }

    // Closes with `result`; later calls are ignored (a route closes once).
    void closeRoute(std::optional<QVariant> result = std::nullopt);
    // Closes, without a value, the route that shows `widget` (nothing when none does).
    static void closeRouteOf(QWidget* widget);
    bool isClosed() const { return closed_; }
    // The window the route covers; null when it stands alone.
    QWidget* hostWindow() const { return host_; }

    // A bottom sheet: `sheet` stands on the window's bottom edge, centred, at most as wide
    // as a sheet gets on a desktop.
    void setSheet(QWidget* sheet);

    // A side panel: `drawer` stands on the window's right edge, the whole height, `width` wide.
    void setEndDrawer(QWidget* drawer, int width);

    // A page opened over dialogs: fills the covered window, opaque, and is only left from
    // code (as pages are).
    void setFullWindow(bool fullWindow);
    bool fullWindow() const { return fullWindow_; }

    // Escape or a click outside: closes without a value when the guards allow it.
    bool dismiss();

    void reject() override;

protected:
    // The route deletes itself once closed (it was made with new).
    void releaseWhenClosed() { released_ = true; }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverHostWindow();
    void limitCardWidth(int windowWidth);
    // Opened by a widget of `route` (or by `route` itself).
    bool openedFrom(const QWidget* route) const;

    QPointer<QWidget> host_;
    QWidget* card_ = nullptr;
    WindowBackdrop* barrier_ = nullptr;
    QGridLayout* layout_;
    QPointer<QObject> context_;
    RouteResult result_;
    bool closed_ = false;
    bool released_ = false;
    bool fullWindow_ = false;
};
