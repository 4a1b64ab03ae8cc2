#include "app/shared/plugins/fullscreen_plugin.h"

#include <QApplication>
#include <QWidget>

#include "app/shared/plugins/toast.h"

FullscreenPlugin& FullscreenPlugin::instance() {
    static FullscreenPluginLinux platform;
    return platform;
}

FullscreenPluginLinux::FullscreenPluginLinux(WindowProvider window) : window_(std::move(window)) {}

QWidget* FullscreenPluginLinux::mainWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() != QLatin1String("Toast")) {
            return widget;
        }
    }
    return nullptr;
}

void FullscreenPluginLinux::toggle() {
    const bool enter = !fullscreen_;
    QWidget* window = window_ ? window_() : nullptr;
    if (window) {
        const Qt::WindowStates state = window->windowState();
        window->setWindowState(enter ? (state | Qt::WindowFullScreen)
                                     : (state & ~Qt::WindowFullScreen));
    }
    fullscreen_ = enter;
    if (enter) {
        Toast::show(kToastMessage, QColor(66, 66, 66), kToastDurationMs, window);
    }
}
