/*
 * Watches the application's native events for a close request to one window and takes it over only
 * while another window is modal. The filter narrows each event by kind, target window and protocol
 * before it checks for blocking, and lets everything else through. A request it takes becomes a
 * queued close() on the window, run after the native event has been dealt with. On X the atoms are
 * looked up once needed and then kept.
 */
#include "app/shared/components/main_window/blocked_window_close.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_LINUX
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace blocked_window_close {

// The atoms the X server gave the close request's names; none when the application does not
// run on X.
std::optional<BlockedWindowClose::AtomsX11> atomsOfServer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const auto ask = [connection](const char* name) {
        return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    };
    // Both requests are sent before either reply is awaited, so the two names cost one wait for
    // the server rather than two.
    const xcb_intern_atom_cookie_t protocols = ask("WM_PROTOCOLS");
    const xcb_intern_atom_cookie_t deleteWindow = ask("WM_DELETE_WINDOW");
    const auto atom = [connection](xcb_intern_atom_cookie_t cookie) -> xcb_atom_t {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // The reply is allocated by xcb and belongs to the caller; freeing a null one does
        // nothing.
        std::free(reply);
        return value;
    };
    const xcb_atom_t protocolsAtom = atom(protocols);
    const xcb_atom_t deleteWindowAtom = atom(deleteWindow);
    if (protocolsAtom == XCB_ATOM_NONE || deleteWindowAtom == XCB_ATOM_NONE) return std::nullopt;
    return BlockedWindowClose::AtomsX11{protocolsAtom, deleteWindowAtom};
}

}  // namespace blocked_window_close
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

BlockedWindowClose::BlockedWindowClose(QWidget* window, std::optional<AtomsX11> atoms)
    : window_(window), atoms_(atoms) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedWindowClose::~BlockedWindowClose() {
    // The application object may already be gone when this is destroyed, and then there is nothing
    // to be removed from.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool BlockedWindowClose::addressedToWindow(WId id) const {
    // Asking a window without its platform window for its id would make one.
    const QWindow* own = window_ ? window_->windowHandle() : nullptr;
    return own && own->handle() && own->winId() == id;
}

// Call only after addressedToWindow() has returned true, since `window_` is used here without a
// null check. A window that is itself the modal one does not count as blocked.
bool BlockedWindowClose::blocked() const {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != window_->windowHandle();
}

void BlockedWindowClose::askToClose() {
    // The window is also the call's context, so Qt drops the call if the window is destroyed
    // before it runs.
    QMetaObject::invokeMethod(
        window_.data(),
        [window = window_] {
            if (window) window->close();
        },
        Qt::QueuedConnection);
}

bool BlockedWindowClose::nativeEventFilter([[maybe_unused]] const QByteArray& eventType, [[maybe_unused]] void* message,
                                           [[maybe_unused]] qintptr* result) {
#ifdef Q_OS_LINUX
    if (eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as window managers do, so it is
        // masked off: 0xA1 becomes 0x21, a client message (33).
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // Format 32 means the data is made of 32-bit values, which the read of `data32` below
        // needs.
        if (client->format != 32 || !addressedToWindow(client->window)) return false;
        // Left unset when the lookup fails, so the next client message to the window tries again.
        if (!atoms_) atoms_ = blocked_window_close::atomsOfServer();
        if (!atoms_ || client->type != atoms_->protocols || client->data.data32[0] != atoms_->deleteWindow)
            return false;
        if (!blocked()) return false;
        askToClose();
        return true;
    }
#endif
#ifdef Q_OS_WIN
    if (eventType == "windows_generic_MSG") {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_CLOSE || !addressedToWindow(reinterpret_cast<WId>(msg->hwnd)) || !blocked())
            return false;
        askToClose();
        // WM_CLOSE answers 0 once handled.
        if (result) *result = 0;
        return true;
    }
#endif
    return false;
}
