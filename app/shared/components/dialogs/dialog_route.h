#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <optional>

class QGridLayout;
class WindowBackdrop;

// A modal route drawn over the window that opened it: a barrier covering that window, showing
// it (and the routes opened before) dimmed, with the dialog's card in the middle. It closes with a value (none when dismissed) that
// `openRoute` hands back to the opener. Escape and a click on the barrier dismiss it unless
// a PopScopeWidget inside it refuses.
class DialogRoute : public QDialog {
    Q_OBJECT
public:
    // `context` is any widget of the window to cover; the main window when null.
    explicit DialogRoute(QWidget* context = nullptr);
    ~DialogRoute() override;

    // The route shows `card` (and owns it) centred over the barrier.
    void setCard(QWidget* card);
    QWidget* card() const { return card_; }

    // Opens a plain route around `card` and returns the value it closed with.
    static std::optional<QVariant> showCard(QWidget* context, QWidget* card);

    // Shows the route and returns once it has closed, with the value it closed with.
    // The event loop keeps running meanwhile.
    std::optional<QVariant> openRoute();

    // Closes with `result`; later calls are ignored (a route closes once).
    void closeRoute(std::optional<QVariant> result = std::nullopt);
    bool isClosed() const { return closed_; }
    // The window the route covers; null when it stands alone.
    QWidget* hostWindow() const { return host_; }

    // A bottom sheet: `sheet` stands on the window's bottom edge, centred, at most as wide
    // as a sheet gets on a desktop.
    void setSheet(QWidget* sheet);

    // A page opened over dialogs: fills the covered window, opaque, and is only left from
    // code (as pages are).
    void setFullWindow(bool fullWindow);

    // Escape or a click outside: closes without a value when the guards allow it.
    bool dismiss();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverHostWindow();

    QPointer<QWidget> host_;
    QWidget* card_ = nullptr;
    WindowBackdrop* barrier_ = nullptr;
    QGridLayout* layout_;
    std::optional<QVariant> result_;
    bool closed_ = false;
    bool fullWindow_ = false;
};
