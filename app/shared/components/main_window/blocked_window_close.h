#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <qwindowdefs.h>

class QWidget;

// The window system's close request (the title bar's X, Alt+F4) for `window` while a modal
// route blocks it. Qt drops such a request unseen, as it drops every input to a blocked window,
// so the X would do nothing while any dialog is open. While this lives, the request is taken
// from Qt and the window is asked to close from code, so its closeEvent answers it as it does
// with nothing open (its question, or closing). A request to a window nothing blocks goes on to
// Qt. Understood: the X protocol's WM_DELETE_WINDOW and Windows' WM_CLOSE.
class BlockedWindowClose : public QAbstractNativeEventFilter {
public:
    // The atoms of an X close request: a WM_PROTOCOLS client message naming WM_DELETE_WINDOW.
    struct AtomsX11 {
        std::uint32_t protocols;
        std::uint32_t deleteWindow;
    };

    // Installed on the application at once, and removed from it when destroyed; `atoms` stands
    // in for the X server's own, read on the first client message to the window.
    explicit BlockedWindowClose(QWidget* window, std::optional<AtomsX11> atoms = std::nullopt);
    ~BlockedWindowClose() override;
    BlockedWindowClose(const BlockedWindowClose&) = delete;
    BlockedWindowClose& operator=(const BlockedWindowClose&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool addressedToWindow(WId id) const;
    bool blocked() const;
    // Later, from the event loop: the request arrives in the middle of the window system's
    // event, and the answer may open a dialog.
    void askToClose();

    QPointer<QWidget> window_;
    std::optional<AtomsX11> atoms_;
};
