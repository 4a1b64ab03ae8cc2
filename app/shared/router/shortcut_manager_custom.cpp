#include "app/shared/router/shortcut_manager_custom.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/router/module_router.h"

ShortcutManagerCustom::ShortcutManagerCustom(QObject* mainWindow, ModuleRouter* router,
                                             FullscreenPlugin* fullscreen, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), router_(router), fullscreen_(fullscreen) {
    QCoreApplication::instance()->installEventFilter(this);
}

ShortcutManagerCustom::~ShortcutManagerCustom() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool ShortcutManagerCustom::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches its window first and is then passed to the focused widget; acting on the
    // window's delivery only sees each press once. Held keys repeat; they are not key-downs.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;

    QPointer<ShortcutManagerCustom> self(this);
    if (key->key() == Qt::Key_F11) {
        QMetaObject::invokeMethod(this, [self] { if (self) self->fullscreen_->toggle(); },
                                  Qt::QueuedConnection);
    } else if (key->key() == Qt::Key_Escape) {
        const bool onMainWindow = watched == mainWindow_;
        QMetaObject::invokeMethod(
            this,
            [self, onMainWindow] {
                if (self && onMainWindow && self->router_->canPop()) self->router_->pop();
            },
            Qt::QueuedConnection);
    }
    return false;
}
